#include "startup/numbervalidator.h"

#include "numbertext/numbertext.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>

namespace {

// Long enough to read the reason, short enough not to stand in the way.
constexpr int kRefusalShownMs = 2000;

} // namespace

NumberValidator::NumberValidator(QLineEdit* field) : QValidator(field), m_field(field)
{
    field->installEventFilter(this);
}

QValidator::State NumberValidator::validate(QString& input, int& /*position*/) const
{
    const std::string text = input.toStdString();
    if (IsFieldNumberText(text))
        return Acceptable;
    return IsFieldNumberStart(text) ? Intermediate : Invalid;
}

QString NumberValidator::RefusalOf(const QString& text)
{
    // Either mark is the decimal mark, so a second one is always a grouping
    // the field does not take.
    if (text.count(QLatin1Char('.')) + text.count(QLatin1Char(',')) > 1)
        return QStringLiteral("One decimal mark per number; no digit grouping");
    return QStringLiteral("Only digits, one decimal mark, a sign and an exponent");
}

bool NumberValidator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_field || event->type() != QEvent::KeyPress || m_field->isReadOnly())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    if (typed.isEmpty() || !typed.at(0).isPrint() ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    // The text the key would make, as the field would make it: the typed
    // text in place of the selection, or at the cursor.
    QString proposed = m_field->text();
    const int start =
        m_field->hasSelectedText() ? m_field->selectionStart() : m_field->cursorPosition();
    proposed.replace(start, m_field->selectedText().size(), typed);
    int position = start + static_cast<int>(typed.size());
    if (validate(proposed, position) == Invalid) {
        QToolTip::showText(m_field->mapToGlobal(QPoint(0, m_field->height())), RefusalOf(proposed),
                           m_field, QRect(), kRefusalShownMs);
    }
    // The field refuses the key itself, as it always has.
    return false;
}
