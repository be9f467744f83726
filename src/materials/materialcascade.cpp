/*
 * Builds the four cascading pick lists of the materials table and turns a full pick into a row.
 * Each list function hands Collect one column and a test on the columns before it. Collect walks
 * only the rows in use and keeps each distinct non-empty value where it first appears.
 * PickedMaterialRow scans the same rows and keeps the last full match. MissingValuesMessage and
 * HasCalculationValues compare a row's numbers with kMissingValue and expect a row within the
 * columns, such as one PickedMaterialRow gave, since they do not check it.
 */
#include "materials/materialcascade.h"

#include "materials/codepage1252.h"

#include <algorithm>
#include <array>

namespace {

std::size_t RowsInUse(const MaterialTable& table)
{
    // AantalItems is a signed 16-bit count, so a negative value is clamped to 0 rows. The min
    // against Aard.size() keeps every loop inside the columns.
    const auto used = static_cast<std::size_t>(std::max<int>(table.AantalItems, 0));
    return std::min(used, table.Aard.size());
}

// The distinct non-empty values of `column` among the rows `qualifies`
// accepts, in order of first appearance.
template <typename Qualifies>
std::vector<std::string> Collect(const MaterialTable& table, const std::vector<std::string>& column,
                                 Qualifies qualifies)
{
    std::vector<std::string> values;
    const std::size_t rows = RowsInUse(table);
    for (std::size_t row = 0; row < rows; ++row) {
        // The other columns are sized like Aard, so any row below RowsInUse is inside `column`.
        const std::string& value = column[row];
        if (value.empty() || !qualifies(row))
            continue;
        // Lists stay short enough that a linear look beats keeping a set.
        if (std::find(values.begin(), values.end(), value) == values.end())
            values.push_back(value);
    }
    return values;
}

} // namespace

std::vector<std::string> AardList(const MaterialTable& table)
{
    // Every row qualifies, so all types appear, in file order.
    return Collect(table, table.Aard, [](std::size_t) { return true; });
}

std::vector<std::string> SoortList(const MaterialTable& table, std::string_view aard)
{
    // An exact comparison: "Steel " with a trailing blank does not match "Steel".
    return Collect(table, table.Soort, [&](std::size_t row) { return table.Aard[row] == aard; });
}

std::vector<std::string> CategorieList(const MaterialTable& table, std::string_view aard,
                                       std::string_view soort)
{
    return Collect(table, table.Categorie, [&](std::size_t row) {
        return table.Aard[row] == aard && table.Soort[row] == soort;
    });
}

std::vector<std::string> BestanddeelList(const MaterialTable& table, std::string_view aard,
                                         std::string_view soort, std::string_view categorie)
{
    return Collect(table, table.Bestanddeel, [&](std::size_t row) {
        return table.Aard[row] == aard && table.Soort[row] == soort &&
               table.Categorie[row] == categorie;
    });
}

std::optional<int> PickedMaterialRow(const MaterialTable& table, std::string_view aard,
                                     std::string_view soort, std::string_view categorie,
                                     std::string_view bestanddeel)
{
    std::optional<int> picked;
    const std::size_t rows = RowsInUse(table);
    for (std::size_t row = 0; row < rows; ++row) {
        // No break: a later match overwrites `picked`, so with matches at rows 3 and 7 the result
        // is 7. Nothing matching gives nullopt.
        if (table.Aard[row] == aard && table.Soort[row] == soort &&
            table.Categorie[row] == categorie && table.Bestanddeel[row] == bestanddeel)
            picked = static_cast<int>(row);
    }
    return picked;
}

std::string MissingValuesMessage(const MaterialTable& table, int row)
{
    const auto r = static_cast<std::size_t>(row);
    // Each value is paired with the words the user sees for it, in the order they are listed.
    const std::array<std::pair<double, const char*>, 3> values{{
        {table.Krimp[r], "shrinkage coefficient"},
        {table.Densiteit[r], "density"},
        {table.WarmteInhoud[r], "heat content"},
    }};
    std::vector<std::string> missing;
    for (const auto& [value, name] : values)
        if (value == MaterialTable::kMissingValue)
            missing.push_back(std::string("no ") + name);
    if (missing.empty())
        return {};
    std::string list = missing.front();
    for (std::size_t i = 1; i < missing.size(); ++i)
        list += (i + 1 == missing.size() ? " and " : ", ") + missing[i];
    // The product name is converted from code page 1252 only here, for display.
    return "\"" + Windows1252ToUtf8(table.Bestanddeel[r]) + "\" has " + list +
           " in the materials file.";
}

bool HasCalculationValues(const MaterialTable& table, int row)
{
    const auto r = static_cast<std::size_t>(row);
    // Densiteit is left out of this test.
    return table.Krimp[r] != MaterialTable::kMissingValue &&
           table.WarmteInhoud[r] != MaterialTable::kMissingValue;
}
