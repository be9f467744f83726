#pragma once

// The readable materials list, from which the shipped metalEnc.dat is made:
// UTF-8 text, a header row, then one material per line, ";"-separated.

#include "materials/materialtable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kMaterialsListHeader =
    "Aard;Soort;Categorie;Bestanddeel;Krimp;Densiteit;WarmteInhoud";

// The dialog's Type list has room for this many types.
inline constexpr int kMostMaterialTypes = 11;

struct ScrambledList {
    std::string sContents; // the scrambled file, CR LF line ends
    int nMaterials = 0;
    std::vector<std::string> problems; // "line N: ..."; nothing is written when any
    int nProblemsNotKept = 0;          // beyond the first kMostProblemsKept
};

// A list of garbage would otherwise give a problem for every line.
inline constexpr std::size_t kMostProblemsKept = 100;

// Scrambles every material of the list with a selector and a key of
// printable characters drawn from the seed, so one seed always gives the same
// file. A list that would not read back as written is refused line by line:
// a header other than kMaterialsListHeader, a line without exactly seven
// fields, a number that does not read, a character outside the code page
// 1252 or one the scrambling cannot carry, more than 10001 materials or more
// than kMostMaterialTypes types. Blank lines are passed over.
ScrambledList ScrambleMaterialsList(std::string_view listUtf8, std::uint32_t seed);

// The rows in use, as a readable list (header first, LF line ends, UTF-8,
// numbers written with NumberToText): what ScrambleMaterialsList was given,
// for a list written in that form.
std::string MaterialsListText(const MaterialTable& table);

// One row of that list, without its line end.
std::string MaterialsListLine(const MaterialTable& table, int row);
