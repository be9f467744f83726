#include "wizard/fieldcolour.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace {

const QColor kRed(255, 0, 0);

} // namespace

void SetFieldColour(QWidget* field, FieldColour colour)
{
    const QPalette platform = QApplication::palette(field);
    QPalette palette = field->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text,
                         colour == FieldColour::Red ? kRed
                                                    : platform.color(group, QPalette::WindowText));
    }
    field->setPalette(palette);
}

bool IsFieldRed(const QWidget* field)
{
    return field->palette().color(QPalette::Active, QPalette::Text) == kRed;
}
