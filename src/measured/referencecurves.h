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

struct ReferenceCurves {
    std::vector<ReferenceCurve> curves;
    std::vector<std::string> problems; // "line N: ..."; a curve with a problem is left out

    const ReferenceCurve* Find(std::string_view name) const;
};

// Reads the file's text. Numbers are written with a point and read through
// the number text under either decimal mark. A curve is kept only when every
// row of it reads, its temperatures rise, it reaches from 75 K to 293 K with
// 0 at 293 K, and its enthalpy is given on every row or on none.
ReferenceCurves ReadReferenceCurves(std::string_view text);
