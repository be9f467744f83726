#include "engine/steps.h"

#include "numbertext/numbertext.h"

void CalculateMixAverages(CalculationRun& run)
{
    const MainFieldSet& main = run.Main();
    // The shares are percentages and are not normalised by their total.
    // The row texts are read with either decimal mark, as the total of the
    // shares reads them: a share typed 50.5 under a comma locale is 50.5 in
    // the total, so it must not be 505 here. The rows keep their texts.
    Number krimp = 0.0;
    Number warmte = 0.0;
    for (int i = 0; i < 8; ++i) {
        const Number factor =
            CalculationRun::Read(ToLocalDecimal(main.dfnFactor[i]), fields::dfnFactor(i + 1));
        const Number coefficient =
            CalculationRun::Read(ToLocalDecimal(main.dfnKrimp[i]), fields::dfnKrimp(i + 1));
        const Number heat =
            CalculationRun::Read(ToLocalDecimal(main.dfnWarmte[i]), fields::dfnWarmte(i + 1));
        krimp = krimp + factor * coefficient;
        warmte = warmte + factor * heat;
    }
    run.Mix().nKrimpMix = (krimp / 100 / 1000).Value();
    run.Mix().nWarmteInhoudMix = (warmte / 100).Value();
}
