#include "wizard/measuredsource.h"

#include "files/datafiles.h"
#include "measured/familymap.h"
#include "measured/referencecurves.h"

const MeasuredData& ProgramMeasuredData()
{
    // An installed program keeps its data files apart from itself, so each
    // file is looked up as the materials list is.
    static const MeasuredData data =
        ReadMeasuredData(FindDataFile(kReferenceCurvesFileName), FindDataFile(kFamilyMapFileName));
    return data;
}
