#include "engine/steps.h"

// The energy to take out of one piece between the two temperatures of the
// chosen calculation; warming counts the same as cooling.
void CalculateHeat(CalculationRun& run)
{
    MainFieldSet& main = run.Main();
    ResultFieldSet& results = run.Results();
    const Number c = run.Mix().nWarmteInhoudMix;

    CalculationRun::Rewrite(main.dfnWeight);

    if (main.cbShrinkage) {
        const Number w = CalculationRun::Read(main.dfnWeight, fields::dfnWeight);
        const Number ta = CalculationRun::Read(main.dfnTempOut, fields::dfnTempOut);
        const Number tb = CalculationRun::Read(main.dfnTempIn, fields::dfnTempIn);
        CalculationRun::Write(results.dfnHeat, ((w / 1000) * Abs(ta - tb)) * c);
    }
    if (main.cbTempDiff) {
        const Number w = CalculationRun::Read(main.dfnWeight, fields::dfnWeight);
        const Number ta = CalculationRun::Read(results.dfnTempDiff, fields::dfnTempDiff);
        const Number tb =
            CalculationRun::Read(main.dfnStartTemperature, fields::dfnStartTemperature);
        CalculationRun::Write(results.dfnHeat, ((w / 1000) * Abs(ta - tb)) * c);
    }
    CalculationRun::WriteRounded(results.dfnHeat,
                                 CalculationRun::Read(results.dfnHeat, fields::dfnHeat), 3);
}
