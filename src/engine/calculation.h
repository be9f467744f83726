#pragma once

// One press of Calculate: reads the main window's fields, rewrites some of
// their texts in place, and fills the results window's fields.

#include "engine/fieldset.h"

#include <optional>
#include <string>

// Why a run stopped. The fields written before the stop keep their values.
struct CalculationError {
    std::string step;         // the step that stopped, e.g. "Shrinkage"
    std::string fieldName;    // the field whose text was at fault, or empty
    std::string fieldCaption; // its caption, e.g. "Temperature at Inlet", or empty
    std::string text;         // the field's text at the time, or empty
    std::string message;      // one line naming the cause, for the remark and the CLI
};

// Runs the calculation on the two field sets. `main` texts that the run
// rewrites are changed in place; the caller writes them back to its widgets.
// Returns the error when the run stopped, nothing when it ran to the end.
std::optional<CalculationError> RunCalculation(MainFieldSet& main, ResultFieldSet& results);
