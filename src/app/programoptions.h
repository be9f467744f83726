#pragma once

// The windowed program's command line, read before anything needs a display:
// its own options, a case file to open, and Qt's own options, which it lets
// through for Qt to take.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ProgramOptions {
    bool help = false;
    bool version = false;
    bool checkMaterials = false;
    std::optional<std::string> file;
    // The fault in the command line ("unknown option --x"); empty when none.
    std::string fault;
};

// The arguments after the program's name.
ProgramOptions ParseProgramOptions(const std::vector<std::string>& arguments);

extern const std::string_view kProgramUsage;
