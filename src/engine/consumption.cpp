#include "engine/steps.h"

#include "numbertext/numbertext.h"

#include <cmath>

namespace {

Number RoundedTo(Number value, int decimals)
{
    return RoundHalfEven(value.Value(), decimals);
}

Number SquareRootOfVolume(const std::string& text)
{
    const Number v = CalculationRun::Read(text, fields::dfnVolume);
    if (v < 0)
        throw StoppedAt(fields::dfnVolume, text,
                        "square root of a negative number, \"Volume\" is " +
                            QuotedForMessage(text));
    return std::sqrt(v.Value());
}

// The cryogen for the energy of one piece, in kg per piece: the energy is
// the whole piece's already, so the weight does not enter again.
Number Cryogen(Number energy, Number divisor, Number factor, Number meanPressure,
               const std::string& pressureText)
{
    if (divisor == 0)
        throw StoppedAt(fields::dfnPressure, pressureText,
                        "division by zero, no consumption at a mean pressure of " +
                            NumberToText(meanPressure.Value()) + " bar");
    return (energy / divisor) * factor;
}

} // namespace

// Kilograms of liquid nitrogen or CO2 per piece for the energy shown, with
// the vessel's head raising the pressure set point.
void CalculateConsumption(CalculationRun& run)
{
    MainFieldSet& main = run.Main();
    ResultFieldSet& results = run.Results();

    CalculationRun::Rewrite(main.dfnVolume);
    CalculationRun::Rewrite(main.dfnPressure);

    Number head = 0.0;
    if (main.rbVertical)
        head = RoundedTo(SquareRootOfVolume(main.dfnVolume) / 15, 2);
    if (main.rbHorizontal)
        head = RoundedTo(SquareRootOfVolume(main.dfnVolume) / 69.08, 2);

    const Number h = RoundedTo(head / 10, 2);
    const Number p = CalculationRun::Read(main.dfnPressure, fields::dfnPressure);
    const Number pm = ((p + h) + p) / 2;

    if (main.cmbType == 0) {
        const Number e3 = RoundedTo(CalculationRun::Read(results.dfnHeat, fields::dfnHeat), 3);
        const Number x = Cryogen(e3, 198 - 7.533 * pm, 1.15, pm, main.dfnPressure);
        CalculationRun::WriteRounded(results.dfnNitrogen, x, 3);
        results.frmCO2ConsVisible = false;
        results.frmNitroConsVisible = true;
    } else if (main.cmbType == 1) {
        const Number e3 = RoundedTo(CalculationRun::Read(results.dfnHeat, fields::dfnHeat), 3);
        if (main.rbLIN) {
            const Number x = Cryogen(e3, 270 - 7.533 * pm, 1, pm, main.dfnPressure);
            CalculationRun::WriteRounded(results.dfnNitrogen, x, 3);
            results.frmNitroConsVisible = true;
            results.frmCO2ConsVisible = false;
        } else {
            const Number x = Cryogen(e3, 270 - 2.65 * pm, 1.1, pm, main.dfnPressure);
            CalculationRun::WriteRounded(results.dfnCO2, x, 3);
            results.frmCO2ConsVisible = true;
            results.frmNitroConsVisible = false;
        }
    }
}
