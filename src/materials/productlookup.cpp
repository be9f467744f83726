#include "materials/productlookup.h"

#include "materials/codepage1252.h"
#include "numbertext/numbertext.h"

#include <algorithm>
#include <optional>

namespace {

bool IsAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The same number as a pick writes it: both read, then written alike.
bool SameValue(std::string_view text, double listValue)
{
    const std::optional<double> value = ReadFieldNumber(text);
    return value && NumberToText(*value) == NumberToText(listValue);
}

} // namespace

bool SameListText(const std::string& listText, const std::string& utf8)
{
    // Both are plain ASCII as a rule, which needs no conversion.
    if (IsAscii(utf8))
        return listText == utf8;
    const To1252Result converted = Utf8ToWindows1252(utf8);
    return !converted.failure && listText == converted.text;
}

int FindProduct(const MaterialTable& list, const std::string& nameUtf8)
{
    for (int row = 0; row < list.AantalItems; ++row)
        if (SameListText(list.Bestanddeel[static_cast<std::size_t>(row)], nameUtf8))
            return row;
    return -1;
}

bool RowMatchesList(const MaterialTable& list, const std::string& nameUtf8,
                    std::string_view krimp, std::string_view dens, std::string_view warmte)
{
    // A name may stand in the list more than once; any of its materials will do.
    for (int found = 0; found < list.AantalItems; ++found) {
        const auto row = static_cast<std::size_t>(found);
        if (SameListText(list.Bestanddeel[row], nameUtf8) && SameValue(krimp, list.Krimp[row]) &&
            SameValue(dens, list.Densiteit[row]) && SameValue(warmte, list.WarmteInhoud[row]))
            return true;
    }
    return false;
}
