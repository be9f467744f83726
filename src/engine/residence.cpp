/*
 * Computes how long a piece stays in the installation from the heat result, the part's dimension
 * and the mean of its two temperatures, then splits it into minutes and seconds. The checked
 * calculation decides which fields supply the temperatures and the dimension, and the installation
 * type decides the reference temperature and factor.
 */
#include "engine/steps.h"

#include "numbertext/numbertext.h"

// How long a piece stays in the installation, in seconds and split into
// whole minutes and remaining seconds.
void CalculateResidence(CalculationRun& run)
{
    MainFieldSet& main = run.Main();
    ResultFieldSet& results = run.Results();

    const std::string* ta = nullptr;
    const std::string* tb = nullptr;
    FieldId taField;
    FieldId tbField;
    Number d = 0.0;
    if (main.cbShrinkage) {
        ta = &main.dfnTempIn;
        taField = fields::dfnTempIn;
        tb = &main.dfnTempOut;
        tbField = fields::dfnTempOut;
        d = CalculationRun::Read(main.dfnStartingDimension, fields::dfnStartingDimension);
    }
    // Tested after the shrinkage case, so these inputs win when both boxes are set; the outlet end
    // is the final temperature already written to the results.
    if (main.cbTempDiff) {
        ta = &main.dfnStartTemperature;
        taField = fields::dfnStartTemperature;
        tb = &results.dfnTempDiff;
        tbField = fields::dfnTempDiff;
        d = CalculationRun::Read(main.dfnStartingDimensionShrink,
                                 fields::dfnStartingDimensionShrink);
    }

    // The installation's reference temperature and factor; none for a batch
    // freezer without a cryogen or an unknown type.
    bool installation = true;
    Number tm = 0.0;
    Number k = 0.0;
    if (main.cmbType == 0) {
        tm = -196;
        k = 0.22;
    } else if (main.cmbType == 1 && (main.rbLIN || main.rbCO2)) {
        if (main.rbLIN)
            tm = -80;
        // Tested after LIN, so CO2's reference stands if both buttons are set.
        if (main.rbCO2)
            tm = -60;
        k = 4.852;
    } else {
        installation = false;
    }

    // With no installation, or neither calculation checked, dfnResidence keeps its earlier text
    // and only the split below runs.
    if (installation && ta != nullptr) {
        const Number tmean =
            (CalculationRun::Read(*ta, taField) + CalculationRun::Read(*tb, tbField)) / 2;
        const Number e = CalculationRun::Read(results.dfnHeat, fields::dfnHeat);
        // Example: ends at 20 and -100 °C give a mean of -40, and -40 - (-196) = 156 is the
        // divisor.
        const Number t = Divide(
            e * ((d * 0.708) * k), tmean - tm,
            "the mean temperature of the part equals the installation's reference temperature of " +
                NumberToText(tm.Value()) + " °C");
        CalculationRun::WriteRounded(results.dfnResidence, t, 0);
    }

    // Read back from the rounded text, so the split works on the whole seconds shown: 135 s gives
    // 2 min and 15 s.
    const Number s = CalculationRun::Read(results.dfnResidence, fields::dfnResidence);
    CalculationRun::Write(results.dfnResMin, WholePart((s / 60).Value()));
    const Number m = CalculationRun::Read(results.dfnResMin, fields::dfnResMin);
    CalculationRun::Write(results.dfnResSec,
                          CalculationRun::Read(results.dfnResidence, fields::dfnResidence) -
                              m * 60);
}
