#pragma once

// Whether results still belong to the inputs: a run's results match the
// main window as long as every field the calculation reads holds the text it
// held for the run. The customer's name, address and project are printed as
// they stand and the production plan's inputs are the plan's: neither makes
// results out of date.

#include "engine/fieldset.h"

bool SameCalculationInputs(const MainFieldSet& run, const MainFieldSet& now);
