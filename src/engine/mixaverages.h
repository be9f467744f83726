#pragma once

// The share-weighted material values of the product mix, which every run
// computes first from the eight product rows.

#include "engine/checkednumber.h"
#include "engine/fieldset.h"

#include <string_view>

// A product name names a material when it holds more than blanks; a name of
// blanks alone is what is left when the user clears a name box.
bool NamesAProduct(std::string_view name);

// Whether product row `index` (0 to 7, row N being index N - 1) counts: in the
// total of the shares, in the mix averages and in every check of the rows.
bool IsCountedProductRow(const MainFieldSet& main, int index);

struct MixAverages {
    double nKrimpMix = 0.0;        // shrinkage coefficient, divided by 1000
    double nWarmteInhoudMix = 0.0; // heat content, kJ per kg and kelvin

    // The mix coefficient corrected to a temperature in °C: 0.05 % of the
    // coefficient per kelvin away from 20 °C.
    Number KrimpAt(Number temperature) const
    {
        return Number(nKrimpMix) * ((temperature - 20) / 20 * 0.01 + 1);
    }
};
