#include "plan/planfigures.h"

#include <algorithm>
#include <cmath>

PlanFigures ComputePlan(const PlanRun& run, const PlanSettings& s)
{
    const bool nitrogen = run.cryogen == Cryogen::Nitrogen;
    const double m = run.perPiece;
    const double V = run.vesselVolume;
    const double N = s.pieces;
    const double h = s.hours;
    const double w = s.days;
    const double rho0 = nitrogen ? kNitrogenLiquidAtOneAtm : run.liquidDensity;
    const double keep = 1.0 - s.reorder / 100.0;

    PlanFigures f;
    f.perPiece = m;
    const double U = N * m + s.bathLoss * h + s.startLoss;
    const double L = s.VesselLossOr(run.cryogen) / 100.0 * V * rho0;
    const double W = U * w + 7.0 * L;
    const double A = W / 7.0;
    const double H = V * run.liquidDensity;
    f.perWorkingDay = U;
    f.vesselLossPerDay = L;
    f.perWeek = W;
    f.vesselHolds = H;
    f.daysToReorder = H * keep / A;
    f.daysToEmpty = H / A;
    f.deliveriesPerWeek = W / (H * keep);
    f.hoursOfWork = H / (U / h + L / 24.0);
    f.lossShare = 100.0 * (s.bathLoss * h * w + s.startLoss * w + 7.0 * L) / W;

    if (s.price) {
        f.costPerWeek = *s.price * W;
        f.costPerPiece = *s.price * W / (N * w);
    }

    if (s.room) {
        const double Vr = *s.room;
        const double gas = nitrogen ? kNitrogenGasDensity : kCO2GasDensity;
        const double v = s.vesselInRoom ? 1.0 : 0.0;
        const double G = (U / h + v * L / 24.0) / gas;
        const double Q = s.airChanges * Vr;
        const double k = std::exp(-(Q + G) * h / Vr);
        f.oxygen = kFreshAirOxygen * (Q + G * k) / (Q + G);
        if (!nitrogen)
            f.co2 = 100.0 * G * (1.0 - k) / (Q + G);
        f.airChangesNeeded = nitrogen ? kOxygenAlarm * G / ((kFreshAirOxygen - kOxygenAlarm) * Vr)
                                      : (100.0 - kCO2Limit) / kCO2Limit * G / Vr;
        bool safe = *f.oxygen >= kOxygenAlarm && (nitrogen || *f.co2 <= kCO2Limit);
        if (s.vesselInRoom) {
            f.oxygenAfterSpill = kFreshAirOxygen * std::max(0.0, Vr - H / gas) / Vr;
            if (!nitrogen)
                f.co2AfterSpill = 100.0 * std::min(1.0, H / (gas * Vr));
            safe = safe && *f.oxygenAfterSpill >= kOxygenAlarm &&
                   (nitrogen || *f.co2AfterSpill <= kCO2ShortTermLimit);
        }
        f.safe = safe;
    }
    return f;
}
