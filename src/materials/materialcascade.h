#pragma once

// The four cascading lists of the Add Product dialog over the materials
// table: Type, Subtype, Category and Product. Every comparison is exact, case
// and blanks included; texts are the table's code page 1252 bytes.

#include "materials/materialtable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Each list holds the distinct non-empty values of its column among the rows
// whose earlier columns equal the picks above it, in the order of their first
// appearance in the file. Every type is listed, however many there are.
std::vector<std::string> AardList(const MaterialTable& table);
std::vector<std::string> SoortList(const MaterialTable& table, std::string_view aard);
std::vector<std::string> CategorieList(const MaterialTable& table, std::string_view aard,
                                       std::string_view soort);
std::vector<std::string> BestanddeelList(const MaterialTable& table, std::string_view aard,
                                         std::string_view soort, std::string_view categorie);

// The row a pick of all four lists stands for: the last matching one, so that
// a material listed twice takes the values written later in the file.
std::optional<int> PickedMaterialRow(const MaterialTable& table, std::string_view aard,
                                     std::string_view soort, std::string_view categorie,
                                     std::string_view bestanddeel);

// Which values of a row are the missing-value marker, as a sentence for the
// user in UTF-8 ("\"X\" has no density in the materials file."); empty when
// all three are there.
std::string MissingValuesMessage(const MaterialTable& table, int row);

// Whether a row holds the shrinkage coefficient and the heat content, the two
// values the calculation reads; the density is only printed.
bool HasCalculationValues(const MaterialTable& table, int row);
