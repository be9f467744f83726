#pragma once

// The measured data the program ships beside its materials list: the
// reference curves and the families that map materials onto them.

#include "files/datafiles.h"
#include "measured/familymap.h"
#include "measured/referencecurves.h"

#include <filesystem>
#include <string>
#include <vector>

struct MeasuredData {
    ReferenceCurves curves;
    FamilyMap families;
    // Files that could not be read and lines left out, each naming its file
    // ("reference-curves.csv line 12: ..."): empty when both files were read
    // cleanly.
    std::vector<std::string> problems;
};

// Reads both files where they were found. A file found nowhere, or that
// cannot be read, leaves its part empty and says so in `problems`, with
// the places looked or the reason.
MeasuredData ReadMeasuredData(const DataFileLookup& curvesFile, const DataFileLookup& familiesFile);

// The same for files given by path (an empty path: not found).
MeasuredData ReadMeasuredData(const std::filesystem::path& curvesFile,
                              const std::filesystem::path& familiesFile);

// Both files from one folder.
MeasuredData ReadMeasuredData(const std::filesystem::path& folder);
