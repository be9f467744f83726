#include "curve/curve.h"

#include "joining/jobfit.h"
#include "measured/measuredopinion.h"
#include "numbertext/numbertext.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Whole degrees are taken between these, whatever the inputs: below absolute
// zero the run itself stops its temperatures, above 250 °C no verdict holds.
constexpr double kColdestWholeDegree = -273.0;
constexpr double kWarmestWholeDegree = 250.0;
constexpr double kCurveLowest = -196.0;

CurveFigure FigureOf(const std::string& text)
{
    CurveFigure figure;
    if (const std::optional<double> value = ReadNumber(text)) {
        figure.text = text;
        figure.value = *value;
    }
    return figure;
}

struct Outlet {
    double value;
    std::string text;
};

// The outlets by falling temperature, each once; the exact texts of the start
// and of the run's own temperature win over a whole degree of equal value.
std::vector<Outlet> OutletsOf(const Outlet& start, const Outlet& run)
{
    std::vector<Outlet> outlets{start, run};
    const double high =
        std::min(std::max(start.value, std::min(run.value, kWarmestWholeDegree)), kWarmestWholeDegree);
    const double low =
        std::max(std::min({kCurveLowest, run.value, start.value}), kColdestWholeDegree);
    for (double degree = std::floor(high); degree >= std::ceil(low); --degree)
        outlets.push_back({degree, NumberToText(degree)});
    std::stable_sort(outlets.begin(), outlets.end(),
                     [](const Outlet& a, const Outlet& b) { return a.value > b.value; });
    outlets.erase(std::unique(outlets.begin(), outlets.end(),
                              [](const Outlet& a, const Outlet& b) { return a.value == b.value; }),
                  outlets.end());
    return outlets;
}

std::string Joined(const std::vector<std::string>& phrases)
{
    std::string joined;
    for (const std::string& phrase : phrases)
        joined += (joined.empty() ? "" : "; ") + phrase;
    return joined;
}

// A fit holds the part against its smallest bore, and against that bore less
// the joining clearance, the dimension it is cooled to.
std::vector<CurveLevel> FitLevels(const MainFieldSet& main)
{
    const JobFitResult resolved = ResolveJobFit(FitKeysOf(main));
    if (!resolved.fit)
        return {};
    const JoiningFit fit = resolved.fit->Joining();
    const auto micrometres = [](double millimetres) {
        return NumberToTextWithDecimals(RoundHalfEven(millimetres, 3), 3);
    };
    return {{fit.smallestBore, micrometres(fit.smallestBore), "Smallest bore", true},
            {fit.WantedFinalDimension(), micrometres(fit.WantedFinalDimension()),
             "Smallest bore less joining clearance", false}};
}

} // namespace

MainFieldSet ShrinkageRoadOf(const MainFieldSet& main)
{
    MainFieldSet road = main;
    if (!main.cbShrinkage) {
        road.dfnTempIn = main.dfnStartTemperature;
        road.dfnStartingDimension = main.dfnStartingDimensionShrink;
    }
    road.cbShrinkage = true;
    road.cbTempDiff = false;
    return road;
}

CurveOutcome BuildCurve(const MainFieldSet& main, const MaterialTable& list,
                        const MeasuredData& data)
{
    CurveOutcome outcome;
    MainFieldSet runMain = main;
    ResultFieldSet runResults = ResultFieldSet::AfterLoad(main.rbCO2);
    if (std::optional<CalculationError> error = RunCalculation(runMain, runResults)) {
        outcome.error = std::move(error);
        return outcome;
    }

    CurveData curve;
    curve.bShrinkage = runMain.cbShrinkage;
    curve.bVerdictRed = runResults.dfsRemarkColour == TextColour::Red;
    curve.installation = InstallationLimitOf(runMain);

    // The run read every text below, so each holds a number.
    const MainFieldSet road = ShrinkageRoadOf(runMain);
    const Outlet start{ReadNumber(road.dfnTempIn).value_or(0.0), road.dfnTempIn};
    const std::string& runText = curve.bShrinkage ? runMain.dfnTempOut : runResults.dfnTempDiff;
    const Outlet run{ReadNumber(runText).value_or(0.0), runText};
    curve.startTemperature = start.value;
    curve.runTemperature = run.value;
    curve.runTemperatureText = run.text;
    if (HasFit(runMain)) {
        curve.levels = FitLevels(runMain);
    } else if (!curve.bShrinkage) {
        const CurveFigure wanted = FigureOf(runResults.dfnShrink);
        if (wanted.Had())
            curve.levels.push_back({wanted.value, wanted.text, "Wanted dimension"});
    }

    const MeasuredMix mix = ResolveMeasuredMix(road, list, data);
    curve.measuredBasis = mix.sBasis;
    curve.measuredNote = Joined(mix.lacks);

    const std::vector<Outlet> outlets = OutletsOf(start, run);
    curve.points.reserve(outlets.size());
    MainFieldSet fields;
    for (const Outlet& outlet : outlets) {
        fields = road;
        fields.dfnTempOut = outlet.text;
        ResultFieldSet results = ResultFieldSet::AfterLoad(fields.rbCO2);
        // A run may stop after its dimension and energy, as the residence
        // time does where the part's mean temperature is the installation's
        // own: the point keeps what its run wrote.
        RunCalculation(fields, results);
        if (results.dfnShrink.empty() || results.dfnHeat.empty())
            continue;
        CurvePoint point;
        point.temperature = outlet.value;
        point.temperatureText = fields.dfnTempOut;
        point.dimension = FigureOf(results.dfnShrink);
        point.energy = FigureOf(results.dfnHeat);
        const MeasuredOpinion opinion = FormMeasuredOpinion(fields, mix);
        point.measuredDimension = FigureOf(opinion.dfnShrink);
        point.measuredEnergy = FigureOf(opinion.dfnHeat);
        curve.bMeasured =
            curve.bMeasured || point.measuredDimension.Had() || point.measuredEnergy.Had();
        curve.points.push_back(std::move(point));
    }
    outcome.curve = std::move(curve);
    return outcome;
}
