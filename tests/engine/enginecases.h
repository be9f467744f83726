#pragma once

// Shared fixtures of the engine tests: the worked example's main window and
// the decimal mark every test states.

#include "engine/fieldset.h"
#include "numbertext/numbertext.h"
#include "support/undermark.h"

#include <string>

// Rows with shares 60 and 40, coefficients 11.5 and 23, heat contents 0.46
// and 0.9 (a mix coefficient of 0.0161 and a heat content of 0.636), 1500 g,
// an immersion bath with liquid nitrogen, a standing 900 l vessel at 2 bar.
inline MainFieldSet WorkedExample()
{
    MainFieldSet main;
    main.dfnFactor = {"60", "40", "0", "0", "0", "0", "0", "0"};
    main.dfnKrimp = {"11.5", "23", "0", "0", "0", "0", "0", "0"};
    main.dfnWarmte = {"0.46", "0.9", "0", "0", "0", "0", "0", "0"};
    main.dfsProd[0] = "Steel";
    main.dfsProd[1] = "Aluminium";
    main.dfnWeight = "1500";
    main.dfnPressure = "2";
    main.dfnVolume = "900";
    main.rbVertical = true;
    main.rbHorizontal = false;
    main.cmbType = 0;
    main.rbLIN = true;
    main.rbCO2 = false;
    return main;
}

// The shrinkage from 20 to -196 °C of a 100 mm dimension.
inline MainFieldSet ShrinkageExample()
{
    MainFieldSet main = WorkedExample();
    main.cbShrinkage = true;
    main.dfnTempIn = "20";
    main.dfnTempOut = "-196";
    main.dfnStartingDimension = "100";
    return main;
}

// The temperature at which 100 mm become 99.8 mm, starting at 20 °C.
inline MainFieldSet TempDiffExample()
{
    MainFieldSet main = WorkedExample();
    main.cbTempDiff = true;
    main.dfnStartTemperature = "20";
    main.dfnStartingDimensionShrink = "100";
    main.dfnFinalDimensionSchrink = "99.8";
    return main;
}

// A single material of share 100.
inline void SingleMaterial(MainFieldSet& main, const std::string& krimp, const std::string& warmte)
{
    main.dfnFactor = {"100", "0", "0", "0", "0", "0", "0", "0"};
    main.dfnKrimp = {krimp, "0", "0", "0", "0", "0", "0", "0"};
    main.dfnWarmte = {warmte, "0", "0", "0", "0", "0", "0", "0"};
}
