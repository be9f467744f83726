#pragma once

// The measured data the program ships beside its materials list: the
// reference curves and the families that map materials onto them.

#include "measured/familymap.h"
#include "measured/referencecurves.h"

#include <filesystem>
#include <string>
#include <vector>

struct MeasuredData {
    ReferenceCurves curves;
    FamilyMap families;
    // Files that could not be read and lines left out, for the note: empty
    // when both files were read cleanly.
    std::vector<std::string> problems;
};

// Reads both files. A missing file (or an empty path: not found) leaves its
// part empty and says so in `problems`, so every material then lacks
// measured data.
MeasuredData ReadMeasuredData(const std::filesystem::path& curvesFile,
                              const std::filesystem::path& familiesFile);

// Both files from one folder.
MeasuredData ReadMeasuredData(const std::filesystem::path& folder);
