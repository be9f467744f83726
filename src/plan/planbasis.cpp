#include "plan/planbasis.h"

#include "numbertext/numbertext.h"
#include "plan/saturatedliquid.h"

namespace {

PlanBasis None(const char* why)
{
    return {std::nullopt, std::string(kNoCryogenPerPiece) + ": " + why};
}

} // namespace

PlanBasis PlanBasisOf(const MainFieldSet& main, const ResultFieldSet& results, bool stopped)
{
    if (stopped)
        return None("the run stopped");
    if (results.dfsRemarkColour == TextColour::Red)
        return None("the verdict is red");
    PlanRun run;
    const std::string* shown = nullptr;
    if (results.frmCO2ConsVisible) {
        run.cryogen = Cryogen::CO2;
        shown = &results.dfnCO2;
    } else if (results.frmNitroConsVisible) {
        shown = &results.dfnNitrogen;
    } else {
        return None("the run shows none");
    }
    const std::optional<double> perPiece = ReadNumber(*shown);
    if (!perPiece || *perPiece <= 0)
        return None("the run gives 0 kg");
    run.perPiece = *perPiece;

    const std::optional<double> volume = ReadFieldNumber(main.dfnVolume);
    const std::optional<double> pressure = ReadFieldNumber(main.dfnPressure);
    if (!volume || *volume <= 0)
        return None("the vessel has no volume");
    if (!pressure)
        return None("the vessel has no set pressure");
    const std::optional<double> density = SaturatedLiquidDensity(run.cryogen, *pressure);
    if (!density)
        return None(run.cryogen == Cryogen::Nitrogen ? "the set pressure is outside 0 to 10 bar"
                                                     : "the set pressure is outside 14 to 24 bar");
    run.vesselVolume = *volume;
    run.setPressure = *pressure;
    run.liquidDensity = *density;
    return {run, {}};
}
