#pragma once

#include "materials/materialtable.h"

#include <optional>
#include <string_view>

// Splits a descrambled record "Aard;Soort;Categorie;Bestanddeel;Krimp;
// Densiteit;WarmteInhoud" into row `row` of the table. The last character of
// what is left is never taken for a separator, and field 7 takes the rest,
// further ";" included. From the first field without its separator on, the
// fields up to the sixth keep what their cells held, and field 7 is read from
// the record's last character alone. A number field that does not read as a
// number gets MaterialTable::kMissingValue.
void StoreRecord(std::string_view record, MaterialTable& table, int row);

// A number field's value, read with blanks trimmed and either decimal mark;
// no value when it is no number.
std::optional<double> ReadMaterialNumber(std::string_view text);

// True when the record has all seven fields and its last three read as
// numbers: what every line of a sound materials file descrambles to.
bool IsCompleteRecord(std::string_view record);
