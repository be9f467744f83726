#include "measuredoutput.h"

#include "materials/materialsfile.h"

#include <filesystem>
#include <system_error>

namespace {

std::filesystem::path ProgramFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

MeasuredSources ReadSources()
{
    const std::filesystem::path folder = ProgramFolder();
    MeasuredSources sources;
    sources.data = ReadMeasuredData(folder);
    const MaterialsReadReport report =
        ReadMaterialsFile(MaterialsFilePath(folder), sources.list);
    if (!report.bRead)
        sources.data.problems.push_back(std::string(kMaterialsFileName) + " cannot be read");
    return sources;
}

} // namespace

const MeasuredSources& ProgramMeasuredSources()
{
    static const MeasuredSources sources = ReadSources();
    return sources;
}

std::array<std::string_view, 6> MeasuredCells(const MeasuredOpinion& opinion)
{
    return {opinion.dfnShrink,   opinion.dfnTempDiff, opinion.dfnHeat,
            opinion.dfnNitrogen, opinion.dfnCO2,      opinion.note};
}
