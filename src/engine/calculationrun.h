#pragma once

// What the steps of one run share: the two field sets, the mix averages and
// the one way to read a field's text and to write a result.

#include "engine/checkednumber.h"
#include "engine/fieldset.h"
#include "engine/mixaverages.h"

#include <string>
#include <string_view>

// A field as an error names it. Product rows carry their number (1 to 8).
struct FieldId {
    std::string_view name;
    std::string_view caption;
    int row = 0;
};

namespace fields {
inline constexpr FieldId dfnTempIn{"dfnTempIn", "Temperature at Inlet"};
inline constexpr FieldId dfnTempOut{"dfnTempOut", "Temperature at Outlet"};
inline constexpr FieldId dfnStartingDimension{"dfnStartingDimension", "Starting Dimension"};
inline constexpr FieldId dfnStartingDimensionShrink{"dfnStartingDimensionShrink",
                                                    "Starting Dimension"};
inline constexpr FieldId dfnFinalDimensionSchrink{"dfnFinalDimensionSchrink", "Final Dimension"};
inline constexpr FieldId dfnStartTemperature{"dfnStartTemperature",
                                             "Starting Temperature of Material"};
inline constexpr FieldId dfnWeight{"dfnWeight", "Product Weight"};
inline constexpr FieldId dfnPressure{"dfnPressure", "Pressure set point"};
inline constexpr FieldId dfnVolume{"dfnVolume", "Volume"};
// Results read back as displayed.
inline constexpr FieldId dfnStartTemp{"dfnStartTemp", "Start Temperature"};
inline constexpr FieldId dfnShrink{"dfnShrink", "Final Dimension"};
inline constexpr FieldId dfnTempDiff{"dfnTempDiff", "Final Temperature"};
inline constexpr FieldId dfnHeat{"dfnHeat", "Enthalpy"};
inline constexpr FieldId dfnResidence{"dfnResidence", "Residence Time"};
inline constexpr FieldId dfnResMin{"dfnResMin", "min"};

inline FieldId dfnFactor(int row)
{
    return {"dfnFactor", "% of product row", row};
}
inline FieldId dfnKrimp(int row)
{
    return {"dfnKrimp", "Shrinkage coefficient of product row", row};
}
inline FieldId dfnWarmte(int row)
{
    return {"dfnWarmte", "Heat content of product row", row};
}
} // namespace fields

class CalculationRun {
public:
    CalculationRun(MainFieldSet& main, ResultFieldSet& results) : m_main(main), m_results(results)
    {
    }

    MainFieldSet& Main() { return m_main; }
    ResultFieldSet& Results() { return m_results; }
    MixAverages& Mix() { return m_mix; }

    // The number a field's text holds, as the locale reads it; stops the run
    // when the text is no number.
    static Number Read(const std::string& text, const FieldId& field);

    // Replaces a main-window text by its rewriting with either decimal mark
    // accepted, as the window shows it afterwards.
    static void Rewrite(std::string& text);

    // Writes a number into a result field in the general form.
    static void Write(std::string& field, Number value);

    // Writes the number rounded to n decimals, halves to even.
    static void WriteRounded(std::string& field, Number value, int decimals);

private:
    MainFieldSet& m_main;
    ResultFieldSet& m_results;
    MixAverages m_mix;
};

// A stop caused by a field's value, naming the field.
RunStopped StoppedAt(const FieldId& field, const std::string& text, std::string cause);

// A field's text as a one-line message quotes it.
std::string QuotedForMessage(const std::string& text);
