#include "measured/referencecurves.h"

#include "fileio/textlines.h"
#include "numbertext/numbertext.h"

#include <algorithm>
#include <optional>

namespace {

std::vector<std::string_view> SplitCells(std::string_view line)
{
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        cells.push_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos)
            return cells;
        start = comma + 1;
    }
}

std::optional<double> ReadCell(std::string_view cell)
{
    return ReadNumber(ToLocalDecimal(cell));
}

struct CurveRows {
    ReferenceCurve curve;
    std::vector<int> lines; // of each row kept
    int firstLine = 0;
    int enthalpyRows = 0;
    int rows = 0;
    std::string problem;
};

// The first row, up to 293 K, where the curve is no metal's. The published
// fits wiggle a little where a curve flattens (Invar's dips by 2 ppm near
// 80 K): a reversal within a hundredth of the curve's deepest value is the
// fit's, not the metal's.
std::string ShapeProblem(const CurveRows& rows)
{
    const ReferenceCurve& curve = rows.curve;
    const double strainSlack = 0.01 * -*std::min_element(curve.strain.begin(), curve.strain.end());
    const double enthalpySlack =
        curve.HasEnthalpy() ? 0.01 * *std::max_element(curve.enthalpy.begin(), curve.enthalpy.end())
                            : 0.0;
    for (std::size_t i = 0; i < curve.kelvin.size(); ++i) {
        const std::string where = "line " + std::to_string(rows.lines[i]) + ": " + curve.sName;
        const double ppm = curve.strain[i] * 1e6;
        if (curve.kelvin[i] <= 0.0)
            return where + " has a temperature at or below 0 K";
        if (ppm > 0.0)
            return where + " grows on cooling below 293 K";
        if (ppm < -kMostContractionPpm)
            return where + " contracts by more than " + NumberToText(kMostContractionPpm) +
                   " ppm, more than any metal";
        if (i > 0 && curve.strain[i] < curve.strain[i - 1] - strainSlack)
            return where + " contracts less as it gets colder";
        if (!curve.HasEnthalpy())
            continue;
        const double enthalpy = curve.enthalpy[i];
        if (enthalpy < 0.0)
            return where + " takes up heat on cooling below 293 K";
        if (enthalpy > kMostEnthalpyKjPerKg)
            return where + " gives up more than " + NumberToText(kMostEnthalpyKjPerKg) +
                   " kJ/kg, more than any metal";
        if (i > 0 && enthalpy > curve.enthalpy[i - 1] + enthalpySlack)
            return where + " gives up less heat as it gets colder";
    }
    return {};
}

std::string CheckedCurve(CurveRows& rows)
{
    ReferenceCurve& curve = rows.curve;
    const std::string where = "line " + std::to_string(rows.firstLine) + ": " + curve.sName;
    if (rows.enthalpyRows != 0 && rows.enthalpyRows != rows.rows)
        return where + " gives its enthalpy on some rows only";
    if (curve.kelvin.empty() || curve.kelvin.front() > kCurveLowestKelvin)
        return where + " does not reach down to 75 K";
    const auto zero = std::find(curve.kelvin.begin(), curve.kelvin.end(), kCurveZeroKelvin);
    if (zero == curve.kelvin.end())
        return where + " has no row at 293 K";
    const auto at = static_cast<std::size_t>(zero - curve.kelvin.begin());
    if (curve.strain[at] != 0.0 || (rows.enthalpyRows != 0 && curve.enthalpy[at] != 0.0))
        return where + " is not 0 at 293 K";
    curve.kelvin.resize(at + 1);
    curve.strain.resize(at + 1);
    if (rows.enthalpyRows == 0)
        curve.enthalpy.clear();
    else
        curve.enthalpy.resize(at + 1);
    return ShapeProblem(rows);
}

} // namespace

double InterpolateRows(const std::vector<double>& x, const std::vector<double>& y, double at)
{
    auto upper = std::upper_bound(x.begin(), x.end(), at);
    if (upper == x.begin())
        return y.front();
    if (upper == x.end())
        return y.back();
    const std::size_t i = static_cast<std::size_t>(upper - x.begin());
    const double share = (at - x[i - 1]) / (x[i] - x[i - 1]);
    return y[i - 1] + share * (y[i] - y[i - 1]);
}

double ReferenceCurve::StrainAt(double kelvinValue) const
{
    return InterpolateRows(kelvin, strain, kelvinValue);
}

double ReferenceCurve::EnthalpyAt(double kelvinValue) const
{
    return InterpolateRows(kelvin, enthalpy, kelvinValue);
}

const ReferenceCurve* ReferenceCurves::Find(std::string_view name) const
{
    for (const ReferenceCurve& curve : curves)
        if (curve.sName == name)
            return &curve;
    return nullptr;
}

const std::string* ReferenceCurves::Refusal(std::string_view name) const
{
    for (const RefusedCurve& curve : refused)
        if (curve.sName == name)
            return &curve.problem;
    return nullptr;
}

ReferenceCurves ReadReferenceCurves(std::string_view text)
{
    ReferenceCurves result;
    std::vector<CurveRows> read;
    int lineNumber = 0;
    bool header = true;
    std::size_t start = 0;
    text = WithoutByteOrderMark(text);
    while (start < text.size()) {
        const std::string_view line = NextTextLine(text, start);
        ++lineNumber;
        if (header) {
            header = false;
            if (line != kReferenceCurvesHeader) {
                result.problems.push_back("line 1: the header is not " +
                                          std::string(kReferenceCurvesHeader));
                return result;
            }
            continue;
        }
        if (line.empty())
            continue;
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        const std::vector<std::string_view> cells = SplitCells(line);
        if (cells[0].empty()) {
            result.problems.push_back(where + "not a name and three numbers");
            continue;
        }
        auto rows = std::find_if(read.begin(), read.end(),
                                 [&](const CurveRows& r) { return r.curve.sName == cells[0]; });
        if (rows == read.end()) {
            read.push_back({});
            rows = read.end() - 1;
            rows->curve.sName = std::string(cells[0]);
            rows->firstLine = lineNumber;
        }
        if (!rows->problem.empty())
            continue;
        // A row that is not what the header says takes its curve with it:
        // its numbers may stand in the wrong columns.
        if (cells.size() != 4) {
            rows->problem = where + rows->curve.sName + ": not a name and three numbers";
            continue;
        }
        const std::optional<double> kelvin = ReadCell(cells[1]);
        const std::optional<double> strainPpm = ReadCell(cells[2]);
        const std::optional<double> enthalpy = ReadCell(cells[3]);
        if (!kelvin || !strainPpm || (!enthalpy && !cells[3].empty())) {
            rows->problem = where + rows->curve.sName + ": a number does not read";
            continue;
        }
        if (!rows->curve.kelvin.empty() && *kelvin <= rows->curve.kelvin.back()) {
            rows->problem = where + "the temperatures of " + rows->curve.sName + " do not rise";
            continue;
        }
        rows->curve.kelvin.push_back(*kelvin);
        rows->curve.strain.push_back(*strainPpm / 1e6);
        rows->curve.enthalpy.push_back(enthalpy.value_or(0.0));
        rows->enthalpyRows += enthalpy ? 1 : 0;
        rows->lines.push_back(lineNumber);
        ++rows->rows;
    }
    if (header)
        result.problems.push_back("line 1: the header is not " +
                                  std::string(kReferenceCurvesHeader));
    for (CurveRows& rows : read) {
        if (rows.problem.empty())
            rows.problem = CheckedCurve(rows);
        if (rows.problem.empty()) {
            result.curves.push_back(std::move(rows.curve));
        } else {
            result.problems.push_back(rows.problem);
            result.refused.push_back({rows.curve.sName, rows.problem});
        }
    }
    return result;
}
