/*
 * Judges the whole text: a full number is Acceptable, a number's start Intermediate, anything else
 * Invalid; the cursor is left alone.
 */
#include "wizard/numbervalidator.h"

#include "numbertext/numbertext.h"

QValidator::State NumberValidator::validate(QString& input, int& /*position*/) const
{
    const std::string text = input.toStdString();
    if (IsFieldNumberText(text))
        return Acceptable;
    return IsFieldNumberStart(text) ? Intermediate : Invalid;
}
