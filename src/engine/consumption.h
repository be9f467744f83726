#pragma once

// The cryogen one piece consumes for an energy, by the installation of the
// main window: shared by the run and by anything that weighs another energy
// with the run's own formula and pressure.

#include "engine/checkednumber.h"
#include "engine/fieldset.h"

enum class CryogenField { None, Nitrogen, CO2 };

struct CryogenPerPiece {
    CryogenField field = CryogenField::None; // the result field it goes to
    Number kg = 0.0;                         // not yet rounded
};

// The main window's volume and pressure texts are read as they stand (the
// run has rewritten them in place before). `energy` is in kJ as displayed,
// already rounded. Throws RunStopped as the run's steps do.
CryogenPerPiece CryogenForEnergy(const MainFieldSet& main, Number energy);
