#include "engine/calculationrun.h"

#include "numbertext/numbertext.h"

// Line breaks and other control characters become blanks, and a long text
// is cut at a character boundary.
std::string QuotedForMessage(const std::string& text)
{
    constexpr std::size_t longest = 40;
    std::string quoted;
    for (char c : text)
        quoted += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? ' ' : c;
    if (quoted.size() > longest) {
        std::size_t cut = longest;
        while (cut > 0 && (static_cast<unsigned char>(quoted[cut]) & 0xC0) == 0x80)
            --cut;
        quoted.erase(cut);
        quoted += "...";
    }
    return '"' + quoted + '"';
}

RunStopped StoppedAt(const FieldId& field, const std::string& text, std::string cause)
{
    std::string name(field.name);
    std::string caption(field.caption);
    if (field.row > 0) {
        name += std::to_string(field.row);
        caption += ' ' + std::to_string(field.row);
    }
    return RunStopped{std::move(cause), std::move(name), std::move(caption), text};
}

Number CalculationRun::Read(const std::string& text, const FieldId& field)
{
    if (const std::optional<double> value = ReadNumber(text))
        return *value;
    RunStopped stop = StoppedAt(field, text, {});
    stop.cause =
        '"' + stop.fieldCaption + "\" " +
        (text.empty() ? std::string("is empty") : "is no number: " + QuotedForMessage(text));
    throw stop;
}

void CalculationRun::Rewrite(std::string& text)
{
    text = ToLocalDecimal(text);
}

void CalculationRun::Write(std::string& field, Number value)
{
    field = NumberToText(value.Value());
}

void CalculationRun::WriteRounded(std::string& field, Number value, int decimals)
{
    field = NumberToText(RoundHalfEven(value.Value(), decimals));
}
