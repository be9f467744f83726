#include "measured/measuredview.h"

#include "numbertext/numbertext.h"

#include <cmath>
#include <optional>

namespace {

// A figure with its basis, or what stood in its way.
std::string Tip(const MeasuredOpinion& opinion, const std::string& figure, const char* unit)
{
    if (!figure.empty())
        return "Measured cryogenic data, " + opinion.basis + ": " + figure + " " + unit;
    if (!opinion.note.empty())
        return "Measured cryogenic data: " + opinion.note;
    return {};
}

std::string DimensionLine(const MeasuredOpinion& opinion, const ResultFieldSet& results)
{
    const std::optional<double> start = ReadNumber(results.dfnStartDimension);
    const std::optional<double> shown = ReadNumber(results.dfnShrink);
    const std::optional<double> measured = ReadNumber(opinion.dfnShrink);
    if (!start || !shown || !measured)
        return {};
    const double change = *shown - *start;
    if (std::fabs(*measured - *shown) <= 0.1 * std::fabs(change))
        return {};
    // Less of the change the run shows, whether the part shrinks or grows.
    const bool less = change < 0 ? *measured > *shown : *measured < *shown;
    const char* what = change < 0 ? " shrinkage" : " growth";
    return "Measured data: " + opinion.dfnShrink + " mm — " + (less ? "less" : "more") + what +
           " than shown";
}

std::string TemperatureLine(const MeasuredOpinion& opinion, const ResultFieldSet& results)
{
    const std::optional<double> shown = ReadNumber(results.dfnTempDiff);
    const std::optional<double> measured = ReadNumber(opinion.dfnTempDiff);
    if (!shown || !measured || std::fabs(*measured - *shown) <= 5)
        return {};
    return "Measured data: " + opinion.dfnTempDiff + " °C — " +
           (*measured < *shown ? "colder" : "warmer") + " than shown";
}

} // namespace

MeasuredView MeasuredViewOf(const MeasuredOpinion& opinion, const ResultFieldSet& results)
{
    MeasuredView view;
    if (opinion.bShrinkage) {
        view.dfnShrinkTip = Tip(opinion, opinion.dfnShrink, "mm");
        view.line = DimensionLine(opinion, results);
    } else {
        view.dfnTempDiffTip = Tip(opinion, opinion.dfnTempDiff, "°C");
        view.line = TemperatureLine(opinion, results);
    }
    view.dfnHeatTip = Tip(opinion, opinion.dfnHeat, "kJ");
    view.dfnNitrogenTip = Tip(opinion, opinion.dfnNitrogen, "kg LIN / piece");
    view.dfnCO2Tip = Tip(opinion, opinion.dfnCO2, "kg CO2 / piece");
    return view;
}
