#pragma once

// The materials as read from metalEnc.dat: seven parallel columns, one row per
// line of the file, read once per run and kept until the program ends.

#include <cstdint>
#include <string>
#include <vector>

struct MaterialTable {
    // Rows 0 to 10000.
    static constexpr int kRowCount = 10001;
    // Written into a number cell whose text does not read as a number.
    static constexpr double kMissingValue = 999999.0;

    MaterialTable();

    // Texts exactly as they stand in the file, blanks included, as bytes of
    // the Windows code page 1252 (turn them into UTF-8 with
    // Windows1252ToUtf8 only where they are shown).
    std::vector<std::string> Aard;        // type
    std::vector<std::string> Soort;       // subtype
    std::vector<std::string> Categorie;   // category
    std::vector<std::string> Bestanddeel; // product

    std::vector<double> Krimp;        // linear expansion, µm/(m·K)
    std::vector<double> Densiteit;    // kg/m³
    std::vector<double> WarmteInhoud; // specific heat, kJ/(kg·K)

    // Rows in use, 0 to AantalItems - 1: every line read takes a row, empty
    // and malformed lines included.
    std::int16_t AantalItems = 0;
    // True once the file has been read; a missing or unreadable file leaves
    // it false so that the next opening of the dialog tries again.
    bool bMaterialsLoaded = false;
};

// The one table of the running program, empty until it is read.
MaterialTable& ProgramMaterialTable();
