#include "measured/measureddata.h"

#include "fileio/readfile.h"

#include <optional>

namespace {

std::optional<std::string> FileText(const std::filesystem::path& path)
{
    if (path.empty())
        return std::nullopt;
    FileFault fault;
    return ReadWholeFile(path, fault);
}

void AddProblems(std::vector<std::string>& to, std::string_view file,
                 const std::vector<std::string>& problems)
{
    for (const std::string& problem : problems)
        to.push_back(std::string(file) + " " + problem);
}

} // namespace

MeasuredData ReadMeasuredData(const std::filesystem::path& curvesFile,
                              const std::filesystem::path& familiesFile)
{
    MeasuredData data;
    if (const auto text = FileText(curvesFile)) {
        data.curves = ReadReferenceCurves(*text);
        AddProblems(data.problems, kReferenceCurvesFileName, data.curves.problems);
    } else {
        data.problems.push_back(std::string(kReferenceCurvesFileName) + " cannot be read");
    }
    if (const auto text = FileText(familiesFile)) {
        data.families = ReadFamilyMap(*text);
        AddProblems(data.problems, kFamilyMapFileName, data.families.problems);
    } else {
        data.problems.push_back(std::string(kFamilyMapFileName) + " cannot be read");
    }
    return data;
}

MeasuredData ReadMeasuredData(const std::filesystem::path& folder)
{
    return ReadMeasuredData(folder / kReferenceCurvesFileName, folder / kFamilyMapFileName);
}
