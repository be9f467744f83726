#include "engine/steps.h"

void CalculateMixAverages(CalculationRun& run) {
    const MainFieldSet& main = run.Main();
    // The shares are percentages and are not normalised by their total.
    Number krimp = 0.0;
    Number warmte = 0.0;
    for (int i = 0; i < 8; ++i) {
        const Number factor = CalculationRun::Read(main.dfnFactor[i], fields::dfnFactor(i + 1));
        const Number coefficient = CalculationRun::Read(main.dfnKrimp[i], fields::dfnKrimp(i + 1));
        const Number heat = CalculationRun::Read(main.dfnWarmte[i], fields::dfnWarmte(i + 1));
        krimp = krimp + factor * coefficient;
        warmte = warmte + factor * heat;
    }
    run.Mix().nKrimpMix = (krimp / 100 / 1000).Value();
    run.Mix().nWarmteInhoudMix = (warmte / 100).Value();
}
