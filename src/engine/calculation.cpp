#include "engine/calculation.h"

std::optional<CalculationError> RunCalculation(MainFieldSet&, ResultFieldSet&)
{
    return CalculationError{"Calculation", "", "", "", "The calculation is not built yet"};
}
