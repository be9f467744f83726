#pragma once

// Which reference curve a material of the materials list follows, by its
// type, subtype and category: the file measured-families.csv.

#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kFamilyMapFileName = "measured-families.csv";
inline constexpr std::string_view kFamilyMapHeader = "Aard;Soort;Categorie;Reference;Anchor";

struct MaterialFamily {
    std::string sAard, sSoort;
    std::string sCategorie; // empty: every category of the subtype
    std::string sReference; // the curve's name in reference-curves.csv
    std::string sAnchor;    // the product of the list that lies on the curve
    int line = 0;           // where the file gives it, from 1
};

struct FamilyMap {
    std::vector<MaterialFamily> families;
    std::vector<std::string> problems; // "line N: ..."; such a line is left out

    // The first family that holds the material, or none. Texts compare
    // exactly, blanks included.
    const MaterialFamily* Find(std::string_view aard, std::string_view soort,
                               std::string_view categorie) const;
};

// Reads the file's UTF-8 text (a byte order mark allowed; lines end at LF,
// CR LF or a lone CR): the header, then one family per line of five
// ";"-separated fields. Empty lines and lines starting with "#" are passed
// over.
FamilyMap ReadFamilyMap(std::string_view text);
