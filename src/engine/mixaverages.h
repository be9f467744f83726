#pragma once

// The share-weighted material values of the product mix, which every run
// computes first from the eight product rows.

#include "engine/checkednumber.h"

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
