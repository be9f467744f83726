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

// One counted row: its curve and its weights, the share times the ratio of
// its coefficient (heat content) to the anchor's.
struct MeasuredTerm {
    const ReferenceCurve* curve = nullptr;
    double strainWeight = 0.0;
    double enthalpyWeight = 0.0;
};

struct MeasuredMix {
    // Below 293 K the rows' scaled curves, which the mix adds.
    std::vector<MeasuredTerm> terms;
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

    // The temperatures from 75 K to 293 K where a curve of the mix has a
    // row: between them, and above 293 K, the mix's strain is a straight line.
    std::vector<double> Rows() const;
};

// Finds the material of each row the run counts by its product name in the
// list, its family and the family's anchor; shares are read as the run reads
// them.
MeasuredMix ResolveMeasuredMix(const MainFieldSet& main, const MaterialTable& list,
                               const MeasuredData& data);

// Why a family gives its members no measured data: its curve was left out
// or is not in the file, or its anchor is not in the materials list. Empty
// when it gives them data.
std::string FamilyFault(const MaterialFamily& family, const MeasuredData& data,
                        const MaterialTable& list);

// Every problem of the data, with the families that the materials list and
// the curves cannot serve, as the tool tells them at the start.
std::vector<std::string> MeasuredDataProblems(const MeasuredData& data, const MaterialTable& list);
