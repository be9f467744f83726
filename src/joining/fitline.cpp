#include "joining/fitline.h"

#include "numbertext/numbertext.h"

namespace {

// Sizes as a drawing gives them: to the micrometre at least.
constexpr int kShownDecimals = 3;

std::string Millimetres(double value)
{
    return NumberToTextWithDecimals(value, kShownDecimals);
}

std::string SignedMicrometres(fits::ExactLength deviation)
{
    const std::string text = deviation.MicrometreText();
    return deviation.Nanometres() > 0 ? '+' + text : text;
}

} // namespace

std::string PartText(const std::string& className, const fits::ClassLimits& limits)
{
    if (!className.empty())
        return className;
    return SignedMicrometres(limits.upper) + "/" + SignedMicrometres(limits.lower) + " µm";
}

std::string FitLine(const JobFit& job, std::optional<double> clearanceAtJoining)
{
    const fits::Fit& fit = job.fit;
    const double largest = fit.LargestInterference().Millimetres();
    const double smallest = fit.SmallestInterference().Millimetres();
    // "H7/s6" as drawings write it; typed deviations need blanks to stand apart.
    const bool classes = !fit.holeClass.empty() && !fit.shaftClass.empty();
    std::string line = "Ø" + NumberToText(fit.nominal) + " " +
                       PartText(fit.holeClass, fit.hole) + (classes ? "/" : " / ") +
                       PartText(fit.shaftClass, fit.shaft);
    switch (fit.Kind()) {
    case fits::FitKind::Interference:
        line += " · interference " + Millimetres(smallest) + " to " + Millimetres(largest) + " mm";
        break;
    case fits::FitKind::Clearance:
        line += " · clearance " + Millimetres(-largest) + " to " + Millimetres(-smallest) + " mm";
        break;
    case fits::FitKind::Transition:
        line += " · transition, interference " + Millimetres(smallest) + " to " +
                Millimetres(largest) + " mm";
        break;
    }
    line += " · joining clearance " + Millimetres(job.joiningClearance) + " mm";
    if (clearanceAtJoining)
        line += " · clearance at joining " + Millimetres(*clearanceAtJoining) + " mm";
    return line;
}
