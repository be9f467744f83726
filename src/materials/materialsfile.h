#pragma once

// Reading metalEnc.dat into the materials table.

#include "files/datafiles.h"
#include "materials/materialtable.h"

#include <filesystem>
#include <string>
#include <string_view>

inline constexpr std::string_view kMaterialsFileName = "metalEnc.dat";

// What a reading of the file met.
struct MaterialsReadReport {
    std::string sPath;           // the file, as UTF-8 text
    bool bRead = false;          // false: missing or unreadable, table untouched
    std::string sError;          // why it could not be read, when bRead is false
    int nLinesRead = 0;          // rows filled, the table's AantalItems
    int nMalformedLines = 0;     // lines kept as empty rows
    int nFirstMalformedLine = 0; // its line number, counting from 1; 0 when none
    int nLinesNotRead = 0;       // lines beyond the table's 10001 rows

    bool IsClean() const { return bRead && nMalformedLines == 0 && nLinesNotRead == 0; }
};

// Reads the whole file into rows 0 onwards of the table, sets AantalItems and
// bMaterialsLoaded. A missing or unreadable file leaves the table as it was
// and says so in the report.
MaterialsReadReport ReadMaterialsFile(const std::filesystem::path& path, MaterialTable& table);

// The same over the file's bytes already in memory (sPath stays empty).
MaterialsReadReport ReadMaterialsText(std::string_view contents, MaterialTable& table);

// For the user when no place holds the file: it names every place looked.
std::string MaterialsNotFoundMessage(const DataFileLookup& lookup);

// The report as sentences for the user, each on its own line, UTF-8; empty
// when the file was read without trouble.
std::string MaterialsReportMessage(const MaterialsReadReport& report);
