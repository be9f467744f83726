#pragma once

// Measured cryogenic strain and enthalpy of reference alloys, as the file
// reference-curves.csv gives them: one row per temperature of each alloy.

#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kReferenceCurvesFileName = "reference-curves.csv";
inline constexpr std::string_view kReferenceCurvesHeader =
    "reference,T_K,strain_from_293K_ppm,enthalpy_293K_minus_T_kJ_per_kg";

// The temperature the strain and the enthalpy are counted from, in kelvin,
// and the lowest one every curve must reach.
inline constexpr double kCurveZeroKelvin = 293.0;
inline constexpr double kCurveLowestKelvin = 75.0;

// What metals do between 4 K and 293 K, with room to spare: none contracts
// by more than 2 % (the alkali metals come nearest; aluminium 0.4 %), and
// none gives up more than 1000 kJ/kg (lithium, the lightest, about 670).
// A curve beyond these was written in other units or is no metal's.
inline constexpr double kMostContractionPpm = 20000.0;
inline constexpr double kMostEnthalpyKjPerKg = 1000.0;

struct ReferenceCurve {
    std::string sName;
    // Rising temperatures in kelvin, from kCurveLowestKelvin or below up to
    // kCurveZeroKelvin, where strain and enthalpy are 0. Rows above it are
    // not kept: above it a material's own room-temperature values hold.
    std::vector<double> kelvin;
    std::vector<double> strain;   // (L(T) - L(293 K)) / L(293 K), a ratio
    std::vector<double> enthalpy; // H(293 K) - H(T), kJ/kg; empty: not measured

    bool HasEnthalpy() const { return !enthalpy.empty(); }

    // Linear between rows; the temperature must lie within the rows.
    double StrainAt(double kelvinValue) const;
    double EnthalpyAt(double kelvinValue) const;
};

// Linear between the rows (x rising); the first or last value beyond them.
double InterpolateRows(const std::vector<double>& x, const std::vector<double>& y, double at);

struct RefusedCurve {
    std::string sName;
    std::string problem; // as in `problems`
};

struct ReferenceCurves {
    std::vector<ReferenceCurve> curves;
    std::vector<std::string> problems; // "line N: ..."; a curve with a problem is left out
    std::vector<RefusedCurve> refused; // the curves left out, each with its problem

    const ReferenceCurve* Find(std::string_view name) const;
    // Why the curve of that name was left out; nothing when it was not.
    const std::string* Refusal(std::string_view name) const;
};

// Reads the file's text (UTF-8, a byte order mark allowed; lines end at LF,
// CR LF or a lone CR). Numbers are written with a point and read through the
// number text under either decimal mark. A curve is kept only when every row
// of it is a name and three numbers that read, its temperatures rise above
// 0 K, it reaches from 75 K to 293 K with 0 at 293 K, and its enthalpy is
// given on every row or on none. Up to 293 K its shape must be a metal's: it
// contracts, more as it gets colder (within a hundredth of its deepest
// value), by at most kMostContractionPpm, and gives up heat, likewise more
// as it gets colder, at most kMostEnthalpyKjPerKg.
ReferenceCurves ReadReferenceCurves(std::string_view text);
