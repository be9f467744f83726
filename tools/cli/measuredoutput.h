#pragma once

// What `calc --measured` adds to a run's output: the measured opinion's
// fields, from the materials list and the measured data the tool finds.

#include "materials/materialtable.h"
#include "measured/measureddata.h"
#include "measured/measuredopinion.h"

#include <array>
#include <string>
#include <string_view>

struct MeasuredSources {
    MaterialTable list;
    MeasuredData data;
};

// Reads the materials list and the measured data once, where the tool finds
// its data files. What cannot be read shows in the notes.
const MeasuredSources& ProgramMeasuredSources();

// Says on standard error what is wrong with the measured data, each by its
// file and line, before cases run; nothing when it reads cleanly.
void TellMeasuredDataProblems();

// The output names of the opinion's fields, in the order of the CSV columns.
inline constexpr std::array<std::string_view, 6> kMeasuredColumns = {
    "measured.dfnShrink",   "measured.dfnTempDiff", "measured.dfnHeat",
    "measured.dfnNitrogen", "measured.dfnCO2",      "measured.note"};

// The opinion's texts in the order of kMeasuredColumns, empty where not had.
std::array<std::string_view, 6> MeasuredCells(const MeasuredOpinion& opinion);
