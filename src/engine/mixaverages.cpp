#include "engine/mixaverages.h"
#include "engine/steps.h"

#include "numbertext/numbertext.h"

#include <algorithm>

bool NamesAProduct(std::string_view name)
{
    return std::any_of(name.begin(), name.end(), [](char c) {
        return c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\v' && c != '\f';
    });
}

bool IsCountedProductRow(const MainFieldSet& main, int index)
{
    return index >= 0 && index < static_cast<int>(main.dfsProd.size()) &&
           NamesAProduct(main.dfsProd[static_cast<std::size_t>(index)]);
}

void CalculateMixAverages(CalculationRun& run)
{
    const MainFieldSet& main = run.Main();
    // The shares are percentages and are not normalised by their total. Only
    // the rows the total counts take part: a row whose name was cleared keeps
    // its share and material texts, and must not weigh in unseen.
    // The row texts are read with either decimal mark, as the total of the
    // shares reads them: a share typed 50.5 under a comma locale is 50.5 in
    // the total, so it must not be 505 here. The rows keep their texts.
    Number krimp = 0.0;
    Number warmte = 0.0;
    for (int i = 0; i < 8; ++i) {
        if (!IsCountedProductRow(main, i))
            continue;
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
