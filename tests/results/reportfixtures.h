#pragma once

#include "results/reportinput.h"

// Report inputs shared by the layout and PDF tests.

// Nothing filled in: no customer, one unnamed product row, empty results.
inline ReportInput EmptyReport()
{
    return ReportInput{};
}

// The fullest page: every customer field, eight product rows, liquid
// nitrogen, every result filled.
inline ReportInput FullestReport()
{
    ReportInput input;
    MainFieldSet& main = input.main;
    main.dfsNaam = "Machinefabriek Noord";
    main.dfsAdres = "Havenstraat 12";
    main.dfsPostCode = "9000";
    main.dfsGemeente = "Gent";
    main.dfsLand = "Belgium";
    const char* names[] = {"Steel C45",    "Aluminium 6082", "Copper",     "Brass CuZn37",
                           "Bronze CuSn8", "Titanium Gr5",   "Nickel 200", "Stainless 304"};
    for (int row = 0; row < 8; ++row) {
        main.dfsProd[row] = names[row];
        main.dfnFactor[row] = "12.5";
    }
    main.dfnFactor_sum = "100";
    main.dfnWeight = "2500";
    main.dfnTempIn = "20";
    main.dfnTempOut = "-196";
    main.dfnStartingDimension = "120.05";
    main.cmbType = 0;
    main.rbLIN = true;
    main.rbCO2 = false;
    main.dfnPressure = "3";
    main.dfnVolume = "1000";
    main.rbHorizontal = false;
    main.rbVertical = true;
    main.cbShrinkage = true;

    ResultFieldSet& results = input.results;
    results.dfnStartDimension = "120.05";
    results.dfnShrink = "119.812";
    results.dfnStartTemp = "20";
    results.dfnTempDiff = "-196";
    results.dfnHeat = "512.3";
    results.dfnNitrogen = "2.61";
    results.dfnResidence = "125";
    results.dfnResMin = "2";
    results.dfnResSec = "5";
    results.dfsRemark = " * Calculation Successfull *";
    results.dfsRemarkColour = TextColour::Green;
    return input;
}
