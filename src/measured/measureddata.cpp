#include "measured/measureddata.h"

#include "fileio/readfile.h"
#include "files/pathtext.h"

#include <optional>

namespace {

// The file's text; nothing, with the reason in `problems`, when it cannot
// be had.
std::optional<std::string> FileText(const DataFileLookup& lookup, std::string_view name,
                                    std::vector<std::string>& problems)
{
    if (!lookup.Found()) {
        problems.push_back(std::string(name) + " was not found; it was looked for as " +
                           LookedPlacesText(lookup));
        return std::nullopt;
    }
    FileFault fault;
    std::optional<std::string> text = ReadWholeFile(lookup.file, fault);
    if (!text)
        problems.push_back(std::string(name) + " cannot be read from \"" +
                           PathText(lookup.file) + "\": " + DescribeFault(fault));
    return text;
}

void AddProblems(std::vector<std::string>& to, std::string_view file,
                 const std::vector<std::string>& problems)
{
    for (const std::string& problem : problems)
        to.push_back(std::string(file) + " " + problem);
}

DataFileLookup OnePlace(const std::filesystem::path& path)
{
    DataFileLookup lookup;
    lookup.file = path;
    if (!path.empty())
        lookup.looked.push_back(path);
    return lookup;
}

} // namespace

MeasuredData ReadMeasuredData(const DataFileLookup& curvesFile, const DataFileLookup& familiesFile)
{
    MeasuredData data;
    if (const auto text = FileText(curvesFile, kReferenceCurvesFileName, data.problems)) {
        data.curves = ReadReferenceCurves(*text);
        AddProblems(data.problems, kReferenceCurvesFileName, data.curves.problems);
    }
    if (const auto text = FileText(familiesFile, kFamilyMapFileName, data.problems)) {
        data.families = ReadFamilyMap(*text);
        AddProblems(data.problems, kFamilyMapFileName, data.families.problems);
    }
    return data;
}

MeasuredData ReadMeasuredData(const std::filesystem::path& curvesFile,
                              const std::filesystem::path& familiesFile)
{
    return ReadMeasuredData(OnePlace(curvesFile), OnePlace(familiesFile));
}

MeasuredData ReadMeasuredData(const std::filesystem::path& folder)
{
    return ReadMeasuredData(folder / kReferenceCurvesFileName, folder / kFamilyMapFileName);
}
