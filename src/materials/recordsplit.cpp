/*
 * Splits a descrambled record into the table's seven columns, and tells whether a record is
 * complete. TakeField peels fields off the front of the remaining text. StoreRecord writes only
 * the fields it finds, and the last number always takes whatever text is left. IsCompleteRecord
 * requires four texts, then two numbers, then a readable remainder. Numbers are trimmed of blanks
 * and read with the local decimal mark.
 */
#include "materials/recordsplit.h"

#include "numbertext/numbertext.h"

#include <string>

namespace {

std::string_view TrimBlanks(std::string_view text)
{
    // Only spaces are trimmed, not tabs.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// Takes the next field off the front of `rest`. The search stops short of the
// last character; when no separator is found, `rest` is cut down to its last
// character and nothing is given.
bool TakeField(std::string_view& rest, std::string_view& field)
{
    const std::size_t searched = rest.empty() ? 0 : rest.size() - 1;
    // The last character is never taken as a separator. For "a;", the search covers only "a", so
    // rest becomes ";" and false is returned. For "a;b", the field is "a" and rest is "b".
    const std::size_t separator = rest.substr(0, searched).find(';');
    if (separator == std::string_view::npos) {
        if (!rest.empty())
            rest = rest.substr(rest.size() - 1);
        return false;
    }
    field = rest.substr(0, separator);
    rest = rest.substr(separator + 1);
    return true;
}

} // namespace

std::optional<double> ReadMaterialNumber(std::string_view text)
{
    return ReadNumber(ToLocalDecimal(TrimBlanks(text)));
}

namespace {

double MaterialNumber(std::string_view text)
{
    // Text that does not read as a number is stored as kMissingValue.
    return ReadMaterialNumber(text).value_or(MaterialTable::kMissingValue);
}

} // namespace

void StoreRecord(std::string_view record, MaterialTable& table, int row)
{
    // A row outside the table is ignored.
    if (row < 0 || row >= MaterialTable::kRowCount)
        return;
    const auto r = static_cast<std::size_t>(row);
    std::string_view rest = record;
    std::string_view field;
    if (TakeField(rest, field))
        table.Aard[r] = field;
    if (TakeField(rest, field))
        table.Soort[r] = field;
    if (TakeField(rest, field))
        table.Categorie[r] = field;
    if (TakeField(rest, field))
        table.Bestanddeel[r] = field;
    if (TakeField(rest, field))
        table.Krimp[r] = MaterialNumber(field);
    if (TakeField(rest, field))
        table.Densiteit[r] = MaterialNumber(field);
    // Always written, even when an earlier field failed. For the record "x", nothing else is set
    // and WarmteInhoud becomes kMissingValue.
    table.WarmteInhoud[r] = MaterialNumber(rest);
}

bool IsCompleteRecord(std::string_view record)
{
    std::string_view rest = record;
    std::string_view field;
    for (int text = 0; text < 4; ++text)
        if (!TakeField(rest, field))
            return false;
    for (int number = 0; number < 2; ++number)
        if (!TakeField(rest, field) || !ReadMaterialNumber(field))
            return false;
    // The remainder after the sixth field must itself read as a number.
    return ReadMaterialNumber(rest).has_value();
}
