#include "measuredoutput.h"

#include "output.h"

#include "files/datafiles.h"
#include "materials/materialsfile.h"
#include "measured/measuredmix.h"

#include <iostream>
#include <string>

namespace {

// Each file where the programs find their data files: beside the tool, then
// in the installed data folder.
MeasuredSources ReadSources()
{
    MeasuredSources sources;
    sources.data =
        ReadMeasuredData(FindDataFile(kReferenceCurvesFileName), FindDataFile(kFamilyMapFileName));
    const DataFileLookup materials = FindDataFile(kMaterialsFileName);
    if (!materials.Found()) {
        sources.data.problems.push_back(std::string(kMaterialsFileName) +
                                        " was not found; it was looked for as " +
                                        LookedPlacesText(materials));
    } else if (const MaterialsReadReport report = ReadMaterialsFile(materials.file, sources.list);
               !report.bRead) {
        sources.data.problems.push_back(std::string(kMaterialsFileName) + " cannot be read from \"" +
                                        report.sPath + "\": " + report.sError);
    }
    return sources;
}

} // namespace

const MeasuredSources& ProgramMeasuredSources()
{
    static const MeasuredSources sources = ReadSources();
    return sources;
}

void TellMeasuredDataProblems()
{
    const MeasuredSources& sources = ProgramMeasuredSources();
    std::cerr << ListedProblems("cryoshrink-cli: ",
                                MeasuredDataProblems(sources.data, sources.list));
}

std::array<std::string_view, 6> MeasuredCells(const MeasuredOpinion& opinion)
{
    return {opinion.dfnShrink,   opinion.dfnTempDiff, opinion.dfnHeat,
            opinion.dfnNitrogen, opinion.dfnCO2,      opinion.note};
}
