#include "engine/steps.h"

// The final temperature at which a dimension reaches the wanted value: a
// first estimate with the coefficient at the start temperature, then the
// change again with the mean coefficient over that estimate's span.
void CalculateTempDiff(CalculationRun& run)
{
    MainFieldSet& main = run.Main();
    ResultFieldSet& results = run.Results();
    const MixAverages& mix = run.Mix();

    CalculationRun::Rewrite(main.dfnStartTemperature);
    CalculationRun::Rewrite(main.dfnFinalDimensionSchrink);
    CalculationRun::Rewrite(main.dfnStartingDimensionShrink);

    const Number t0 = CalculationRun::Read(main.dfnStartTemperature, fields::dfnStartTemperature);
    const Number a0 = mix.KrimpAt(t0);

    const Number lw =
        CalculationRun::Read(main.dfnFinalDimensionSchrink, fields::dfnFinalDimensionSchrink);
    const Number ls =
        CalculationRun::Read(main.dfnStartingDimensionShrink, fields::dfnStartingDimensionShrink);
    const Number deltaL = lw - ls;

    const Number deltaT1 =
        Divide(deltaL, (a0 * ls) / 1000,
               "the starting dimension or the shrinkage coefficient of the mix is 0");
    // The mean over the span, as the shrinkage calculation takes it, so that
    // this calculation undoes that one for any coefficient.
    const Number aM = (mix.KrimpAt(t0) + mix.KrimpAt(t0 + deltaT1)) / 2;
    const Number deltaT2 =
        Divide(deltaL, (aM * ls) / 1000, "the mean shrinkage coefficient over the span is 0");

    CalculationRun::WriteRounded(results.dfnStartTemp, t0, 3);

    // The final temperature, not the change: the energy, the residence time
    // and the verdict take it as the temperature the part reaches.
    CalculationRun::Write(results.dfnTempDiff, t0 + deltaT2);
    if (CalculationRun::Read(results.dfnTempDiff, fields::dfnTempDiff) < -273)
        results.dfnTempDiff = "-273";
    CalculationRun::WriteRounded(results.dfnTempDiff,
                                 CalculationRun::Read(results.dfnTempDiff, fields::dfnTempDiff), 0);

    CalculationRun::WriteRounded(results.dfnStartDimension, ls, 3);
    CalculationRun::WriteRounded(results.dfnShrink, lw, 3);
}
