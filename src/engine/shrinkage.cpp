#include "engine/steps.h"

// How much a dimension changes between the inlet and the outlet temperature,
// with the mean of the coefficients at the two ends.
void CalculateShrinkage(CalculationRun& run)
{
    MainFieldSet& main = run.Main();
    ResultFieldSet& results = run.Results();

    CalculationRun::Rewrite(main.dfnStartingDimension);
    CalculationRun::Rewrite(main.dfnTempIn);
    CalculationRun::Rewrite(main.dfnTempOut);

    const Number tin = CalculationRun::Read(main.dfnTempIn, fields::dfnTempIn);
    const Number tout = CalculationRun::Read(main.dfnTempOut, fields::dfnTempOut);
    const Number aIn = run.Mix().KrimpAt(tin);
    const Number aOut = run.Mix().KrimpAt(tout);

    const Number l = CalculationRun::Read(main.dfnStartingDimension, fields::dfnStartingDimension);
    const Number lf = l + (((tout - tin) * (aIn + aOut)) / 2 * l) / 1000;

    CalculationRun::WriteRounded(results.dfnStartDimension, l, 3);
    // Rounded as displayed, not from the full value.
    CalculationRun::Write(results.dfnShrink, lf);
    CalculationRun::WriteRounded(results.dfnShrink,
                                 CalculationRun::Read(results.dfnShrink, fields::dfnShrink), 3);
    CalculationRun::WriteRounded(results.dfnStartTemp, tin, 0);
    CalculationRun::WriteRounded(results.dfnTempDiff, tout, 0);
}
