#pragma once

// The steps of one run, in the order RunCalculation calls them. Each reads
// and writes the fields of the run and throws RunStopped when it cannot go on.

#include "engine/calculationrun.h"

void CalculateMixAverages(CalculationRun& run);
void CalculateShrinkage(CalculationRun& run);
void CalculateTempDiff(CalculationRun& run);
void CalculateHeat(CalculationRun& run);
void CalculateConsumption(CalculationRun& run);
void CalculateResidence(CalculationRun& run);
void CheckLimits(CalculationRun& run);
