#include "engine/consumption.h"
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

CryogenPerPiece CryogenForEnergy(const MainFieldSet& main, Number energy)
{
    Number head = 0.0;
    if (main.rbVertical)
        head = RoundedTo(SquareRootOfVolume(main.dfnVolume) / 15, 2);
    if (main.rbHorizontal)
        head = RoundedTo(SquareRootOfVolume(main.dfnVolume) / 69.08, 2);

    const Number h = RoundedTo(head / 10, 2);
    const Number p = CalculationRun::Read(main.dfnPressure, fields::dfnPressure);
    const Number pm = ((p + h) + p) / 2;

    if (main.cmbType == 0)
        return {CryogenField::Nitrogen,
                Cryogen(energy, 198 - 7.533 * pm, 1.15, pm, main.dfnPressure)};
    if (main.cmbType == 1) {
        if (main.rbLIN)
            return {CryogenField::Nitrogen,
                    Cryogen(energy, 270 - 7.533 * pm, 1, pm, main.dfnPressure)};
        return {CryogenField::CO2, Cryogen(energy, 270 - 2.65 * pm, 1.1, pm, main.dfnPressure)};
    }
    return {};
}

// Kilograms of liquid nitrogen or CO2 per piece for the energy shown, with
// the vessel's head raising the pressure set point.
void CalculateConsumption(CalculationRun& run)
{
    MainFieldSet& main = run.Main();
    ResultFieldSet& results = run.Results();

    CalculationRun::Rewrite(main.dfnVolume);
    CalculationRun::Rewrite(main.dfnPressure);

    // The vessel's fields are read whatever the type of cooling; the energy
    // only for a type that consumes.
    const bool consumes = main.cmbType == 0 || main.cmbType == 1;
    const Number e3 =
        consumes ? RoundedTo(CalculationRun::Read(results.dfnHeat, fields::dfnHeat), 3) : 0.0;
    const CryogenPerPiece cryogen = CryogenForEnergy(main, e3);
    if (cryogen.field == CryogenField::Nitrogen) {
        CalculationRun::WriteRounded(results.dfnNitrogen, cryogen.kg, 3);
        results.frmCO2ConsVisible = false;
        results.frmNitroConsVisible = true;
    } else if (cryogen.field == CryogenField::CO2) {
        CalculationRun::WriteRounded(results.dfnCO2, cryogen.kg, 3);
        results.frmCO2ConsVisible = true;
        results.frmNitroConsVisible = false;
    }
}
