#include "measuredoutput.h"

#include "files/datafiles.h"
#include "materials/materialsfile.h"

#include <string>

namespace {

// Each file where the programs find their data files: beside the tool, then
// in the installed data folder.
MeasuredSources ReadSources()
{
    MeasuredSources sources;
    sources.data = ReadMeasuredData(FindDataFile(kReferenceCurvesFileName).file,
                                    FindDataFile(kFamilyMapFileName).file);
    const DataFileLookup materials = FindDataFile(kMaterialsFileName);
    const MaterialsReadReport report = materials.Found()
                                           ? ReadMaterialsFile(materials.file, sources.list)
                                           : MaterialsReadReport();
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
