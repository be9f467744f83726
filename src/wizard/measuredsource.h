#pragma once

// The measured data, found where the materials list is found, read at the
// first Calculate and kept until the program ends, like the materials table.

#include "measured/measureddata.h"

const MeasuredData& ProgramMeasuredData();
