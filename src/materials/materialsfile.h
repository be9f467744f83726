#pragma once

// Reading metalEnc.dat into the materials table.

#include "files/datafiles.h"
#include "materials/materialtable.h"

#include <filesystem>
#include <functional>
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

// A line that is not well formed, as the reader met it: its number (from 1),
// the row it was kept in as an empty record, and what descrambling it gave
// (code page 1252), or nothing when it does not descramble at all.
struct MalformedMaterialsLine {
    int line = 0;
    int row = 0;
    std::string_view scrambled;
    const std::string* decoded = nullptr;
};
using MalformedLineSeen = std::function<void(const MalformedMaterialsLine&)>;

// Reads the whole file into rows 0 onwards of the table, sets AantalItems and
// bMaterialsLoaded. A missing or unreadable file leaves the table as it was
// and says so in the report. `seen`, when given, is told of every line that
// is not well formed, as it is met.
MaterialsReadReport ReadMaterialsFile(const std::filesystem::path& path, MaterialTable& table,
                                      const MalformedLineSeen& seen = {});

// The same over the file's bytes already in memory (sPath stays empty).
MaterialsReadReport ReadMaterialsText(std::string_view contents, MaterialTable& table,
                                      const MalformedLineSeen& seen = {});

// For the user when no place holds the file: it names every place looked.
std::string MaterialsNotFoundMessage(const DataFileLookup& lookup);

// The report as sentences for the user, each on its own line, UTF-8; empty
// when the file was read without trouble.
std::string MaterialsReportMessage(const MaterialsReadReport& report);
