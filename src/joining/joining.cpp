#include "joining/joining.h"

#include "engine/installation.h"
#include "engine/remarks.h"
#include "measured/referencecurves.h"
#include "numbertext/numbertext.h"

namespace {

// Sizes come to the half micrometre and results to the micrometre: a
// tenth of a micrometre holds every clearance exactly.
constexpr int kClearanceDecimals = 4;
// Shown as the drawing's sizes are: to the micrometre at least.
constexpr int kShownDecimals = 3;
// Below any size a fit gives; keeps a clearance equal to the one wanted from
// falling short by the last bit of a double.
constexpr double kSameSize = 1e-9;

std::string Millimetres(double value)
{
    return NumberToTextWithDecimals(value, kShownDecimals) + " mm";
}

bool VerdictIsSuccess(const ResultFieldSet& results)
{
    return results.dfsRemarkColour == TextColour::Green && results.dfsRemark == remarks::kSuccessful;
}

// Sets the clearance at joining from a final dimension's text; false when
// the text is no number.
bool MeasureClearance(JoiningAnswer& answer, const JoiningFit& fit, const std::string& finalText)
{
    const std::optional<double> finalDimension = ReadNumber(finalText);
    if (!finalDimension)
        return false;
    answer.clearanceAtJoining =
        RoundHalfEven(fit.smallestBore - *finalDimension, kClearanceDecimals);
    return true;
}

bool ClearanceSuffices(const JoiningAnswer& answer, const JoiningFit& fit)
{
    return answer.clearanceAtJoining &&
           *answer.clearanceAtJoining + kSameSize >= fit.joiningClearance;
}

std::string ShortClearance(const JoiningAnswer& answer, const JoiningFit& fit)
{
    return "the clearance at joining is " + Millimetres(*answer.clearanceAtJoining) +
           ", short of the " + Millimetres(fit.joiningClearance) + " wanted.";
}

} // namespace

JoiningAnswer JoiningOfRun(const JoiningFit& fit, const MainFieldSet& main,
                           const ResultFieldSet& results, bool stopped)
{
    JoiningAnswer answer;
    answer.bAnswered = true;
    if (main.cbShrinkage && !stopped)
        MeasureClearance(answer, fit, results.dfnShrink);
    if (stopped)
        return answer;
    const bool success = VerdictIsSuccess(results);
    answer.bJoins = success && (!main.cbShrinkage || ClearanceSuffices(answer, fit));
    if (!success)
        answer.words = "Will not go in: this installation does not reach the " +
                       results.dfnTempDiff + " °C needed.";
    else if (!answer.bJoins && answer.clearanceAtJoining)
        answer.words = "Will not go in: " + ShortClearance(answer, fit);
    return answer;
}

JoiningAnswer JoiningOfMeasured(const JoiningFit& fit, const MainFieldSet& main,
                                const ResultFieldSet& results, const MeasuredOpinion& opinion)
{
    JoiningAnswer answer;
    if (opinion.bShrinkage) {
        if (!MeasureClearance(answer, fit, opinion.dfnShrink))
            return answer;
        answer.bAnswered = true;
        answer.bJoins = VerdictIsSuccess(results) && ClearanceSuffices(answer, fit);
        if (!ClearanceSuffices(answer, fit))
            answer.words = "Measured data: will not go in: " + ShortClearance(answer, fit);
        return answer;
    }

    const std::optional<double> lowest = LowestReachedTemperature(main);
    const std::optional<double> outlet = ReadNumber(opinion.dfnTempDiff);
    if (!outlet && !opinion.bFinalNotReached)
        return answer;
    answer.bAnswered = true;
    answer.bJoins = outlet && (!lowest || *outlet >= *lowest);
    if (!answer.bJoins)
        answer.words = "Measured data: will not go in: " + Millimetres(fit.WantedFinalDimension()) +
                       " is not reached above " +
                       NumberToText(lowest ? *lowest : kCurveLowestKelvin - 273.15) + " °C.";
    return answer;
}
