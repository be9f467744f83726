#include "wizard/controls.h"

#include "startup/fonts.h"
#include "startup/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

QGroupBox* AddFrame(QWidget* parent, const char* name, const QString& caption, int left, int top,
                    int width, int height)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFont(TahomaFont(true));
    frame->setGeometry(TwipsRect(left, top, width, height));
    return frame;
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, int left, int top,
                 int width, int height, bool bold)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(TahomaFont(bold));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setGeometry(TwipsRect(left, top, width, height));
    return label;
}

QLabel* AddFieldLabel(QWidget* parent, const char* name, const QString& caption, int left, int top,
                      bool bold)
{
    QLabel* label = AddLabel(parent, name, caption, left, top, 0, 285, bold);
    // The width the label's size hint gives a one-line caption without margin,
    // frame or indent, from one measurement where the hint takes three: a
    // fifth of the main window's building went to them.
    const int width =
        label->fontMetrics().boundingRect(0, 0, 2000, 2000, Qt::AlignLeft, caption).width();
    label->resize(width, label->height());
    return label;
}

QLineEdit* AddTextBox(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setFont(TahomaFont(false));
    field->setGeometry(TwipsRect(left, top, width, height));
    return field;
}
