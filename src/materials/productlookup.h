#pragma once

// Finding a product row's material in the list by its name, as the measured
// data and an opened job do.

#include "materials/materialtable.h"

#include <string>
#include <string_view>

// A text of the list (code page 1252) against a UTF-8 text.
bool SameListText(const std::string& listText, const std::string& utf8);

// The first material of the list with that product name (UTF-8), exactly;
// -1 if none.
int FindProduct(const MaterialTable& list, const std::string& nameUtf8);

// True when the list holds the name and, under it (once or more), the three
// values the row holds (number texts in either decimal mark), as picking it writes them.
bool RowMatchesList(const MaterialTable& list, const std::string& nameUtf8,
                    std::string_view krimp, std::string_view dens, std::string_view warmte);
