#pragma once

// The measured strain and enthalpy of the product mix: each counted product
// row follows its family's reference curve, scaled by its own room-temperature
// values against the family's anchor, and the rows add by their shares.

#include "engine/fieldset.h"
#include "materials/materialtable.h"
#include "measured/measureddata.h"

#include <string>
#include <vector>

// The warmest inlet the measured opinion takes, in kelvin (250 °C).
inline constexpr double kMeasuredHighestKelvin = 523.15;

inline double KelvinOf(double celsius)
{
    return celsius + 273.15;
}

struct MeasuredMix {
    // The mix's curve below 293 K, from 75 K up, rows of the reference curves.
    std::vector<double> kelvin;
    std::vector<double> strain;
    std::vector<double> enthalpy;
    // Above 293 K the rows' own coefficients and heat contents hold: the
    // share-weighted sums, per kelvin.
    double strainPerKelvin = 0.0;
    double enthalpyPerKelvin = 0.0;

    bool bStrain = false;   // every counted row has a measured strain
    bool bEnthalpy = false; // ... and a measured enthalpy
    // What the counted rows lack, one phrase each, as the note names them:
    // "no measured data for CuZn39Pb3 (CW614N)".
    std::vector<std::string> lacks;
    // The curves the rows follow, for the user: "6061-T6 curve",
    // "Fe-2.25Ni and 6061-T6 curves".
    std::string sBasis;

    // (L(T) - L(293 K)) / L(293 K) and H(293 K) - H(T) in kJ/kg, for a
    // temperature from 75 K up; only where bStrain or bEnthalpy holds.
    double StrainAt(double kelvinValue) const;
    double EnthalpyAt(double kelvinValue) const;
};

// Finds the material of each row the run counts by its product name in the
// list, its family and the family's anchor; shares are read as the run reads
// them.
MeasuredMix ResolveMeasuredMix(const MainFieldSet& main, const MaterialTable& list,
                               const MeasuredData& data);
