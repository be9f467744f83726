#include "engine/calculation.h"

#include "engine/remarks.h"
#include "engine/steps.h"

std::optional<CalculationError> RunCalculation(MainFieldSet& main, ResultFieldSet& results)
{
    CalculationRun run(main, results);
    const char* step = "Mix Averages";
    try {
        CalculateMixAverages(run);
        if (main.cbShrinkage) {
            step = "Shrinkage";
            CalculateShrinkage(run);
        }
        if (main.cbTempDiff) {
            step = "Temperature Difference";
            CalculateTempDiff(run);
        }
        step = "Total Energy";
        CalculateHeat(run);
        step = "Cryogen Consumption";
        CalculateConsumption(run);
        step = "Residence Time";
        CalculateResidence(run);
        step = "Verdict";
        CheckLimits(run);
    } catch (const RunStopped& stop) {
        // What the earlier steps wrote stays; the remark must not keep an
        // earlier run's success, nor printing stay enabled.
        CalculationError error{step, stop.fieldName, stop.fieldCaption, stop.text,
                               std::string(step) + ": " + stop.cause};
        results.dfsRemark = std::string(remarks::kFailed) + "\r\n\r\n" + error.message;
        results.dfsRemarkColour = TextColour::Red;
        results.pbPrintEnabled = false;
        return error;
    }
    return std::nullopt;
}
