#include "engine/pagechecks.h"

#include "engine/calculationrun.h"
#include "engine/mixaverages.h"
#include "numbertext/numbertext.h"

#include <cmath>

namespace {

constexpr double kLowestInlet = -100;
constexpr double kHighestInlet = 250;
constexpr double kLowestOutlet = -196;
constexpr double kLowestNitrogenPressure = 1;
constexpr double kHighestNitrogenPressure = 10;
constexpr double kLowestCO2Pressure = 14;
constexpr double kHighestCO2Pressure = 24;
constexpr double kLowestSum = 99.97;
constexpr double kHighestSum = 100.03;
constexpr double kMissingValue = 999999; // what the materials reader stores for no value

// The rules, shared by the verdicts and by the quick look that needs none.
bool InletBroken(double v)
{
    return v < kLowestInlet || v > kHighestInlet;
}
bool OutletBroken(double v, const std::optional<double>& inlet)
{
    return v < kLowestOutlet || (inlet && *inlet < v);
}
bool NotAbove0(double v)
{
    return v <= 0;
}
bool ShareBroken(double v)
{
    return v < 0 || v > 100;
}
bool PressureBroken(double v, bool co2)
{
    return co2 ? v < kLowestCO2Pressure || v > kHighestCO2Pressure
               : v < kLowestNitrogenPressure || v > kHighestNitrogenPressure;
}
// An immersion bath always works with liquid nitrogen.
bool WorksWithCO2(const MainFieldSet& main)
{
    return main.cmbType != 0 && main.rbCO2;
}

// A number field: filled when it holds a number, red when that number breaks
// the rule. A text that is no number is not red: the window keeps the colour
// it had until a number stands there again; it is not filled, and its rule
// asks for a number.
template <typename Broken>
FieldVerdict NumberField(std::string name, std::string caption, const std::string& text,
                         std::string rule, Broken broken)
{
    FieldVerdict field{std::move(name), std::move(caption), text};
    if (const std::optional<double> value = ReadFieldNumber(text)) {
        field.filled = true;
        field.red = broken(*value);
    }
    if (field.red)
        field.rule = std::move(rule);
    else if (!field.filled)
        field.rule = rule.empty() ? "a number" : "a number " + rule;
    return field;
}

// A weight, a dimension or a volume of zero or less is no part and no vessel.
FieldVerdict PositiveField(std::string name, std::string caption, const std::string& text,
                           const char* unit)
{
    return NumberField(std::move(name), std::move(caption), text, std::string("above 0 ") + unit,
                       NotAbove0);
}

PageVerdict Verdict(std::vector<FieldVerdict> fields)
{
    PageVerdict page{true, std::move(fields)};
    for (const FieldVerdict& field : page.fields)
        if (!field.filled || field.red)
            page.complete = false;
    return page;
}

std::string RowNumber(int index)
{
    return std::to_string(index + 1);
}

// The counted rows' shares added as the box adds them. The running total
// lives in the box as text, so each addition is rounded to the digits the
// box shows; a share that is no number adds 0.
struct SharesAdded {
    double sum = 0;
    bool addsUp = false;
    bool everyShareKeepsItsRule = true;
};
SharesAdded AddShares(const MainFieldSet& main)
{
    double sum = 0;
    bool everyShareKeepsItsRule = true;
    for (int i = 0; i < static_cast<int>(main.dfnFactor.size()); ++i) {
        if (!IsCountedProductRow(main, i))
            continue;
        const std::optional<double> share =
            ReadFieldNumber(main.dfnFactor[static_cast<std::size_t>(i)]);
        if (!share || ShareBroken(*share))
            everyShareKeepsItsRule = false;
        const double next = sum + share.value_or(0.0);
        // A whole number of at most 15 digits is its own text; any other
        // total is rounded through the text.
        if (next == std::trunc(next) && std::fabs(next) < 1e15) {
            sum = next;
            continue;
        }
        // Shares so large that their total no longer reads as a number stop
        // the adding; such a total, and such a share, are far out of bounds.
        const std::optional<double> shown = ReadFieldNumber(NumberToText(next));
        if (!shown)
            return {sum, false, false};
        sum = *shown;
    }
    return {sum, sum >= kLowestSum && sum <= kHighestSum, everyShareKeepsItsRule};
}

// The text holds a number that keeps the rule.
template <typename Broken> bool Keeps(const std::string& text, Broken broken)
{
    const std::optional<double> value = ReadFieldNumber(text);
    return value && !broken(*value);
}

// Every field the chosen calculation's pages judge is filled and keeps its
// rule: what most cases of a batch are, told without naming any field.
bool EveryFieldKeepsItsRule(const MainFieldSet& main)
{
    for (int i = 0; i < static_cast<int>(main.dfsProd.size()); ++i)
        if (IsCountedProductRow(main, i) && !HoldsMaterial(main, i))
            return false;
    // The total's text matters only where the case gives one of its own.
    const SharesAdded shares = AddShares(main);
    if (!shares.everyShareKeepsItsRule || !shares.addsUp ||
        (!main.dfnFactor_sum.empty() && main.dfnFactor_sum != NumberToText(shares.sum)) ||
        !Keeps(main.dfnWeight, NotAbove0))
        return false;
    if (main.cbShrinkage) {
        const std::optional<double> inlet = ReadFieldNumber(main.dfnTempIn);
        if (!inlet || InletBroken(*inlet) ||
            !Keeps(main.dfnTempOut, [&inlet](double v) { return OutletBroken(v, inlet); }) ||
            !Keeps(main.dfnStartingDimension, NotAbove0))
            return false;
    }
    if (main.cbTempDiff && (!Keeps(main.dfnStartingDimensionShrink, NotAbove0) ||
                            !Keeps(main.dfnFinalDimensionSchrink, NotAbove0) ||
                            !ReadFieldNumber(main.dfnStartTemperature)))
        return false;
    const bool co2 = WorksWithCO2(main);
    return Keeps(main.dfnPressure, [co2](double v) { return PressureBroken(v, co2); }) &&
           Keeps(main.dfnVolume, NotAbove0);
}

} // namespace

ShareTotal CalculateShareTotal(const MainFieldSet& main)
{
    const SharesAdded added = AddShares(main);
    return {NumberToText(added.sum), added.addsUp};
}

bool HoldsMaterial(const MainFieldSet& main, int index)
{
    const auto i = static_cast<std::size_t>(index);
    const std::optional<double> krimp = ReadFieldNumber(main.dfnKrimp.at(i));
    const std::optional<double> warmte = ReadFieldNumber(main.dfnWarmte.at(i));
    return krimp && warmte && *krimp != kMissingValue && *warmte != kMissingValue && *warmte > 0;
}

PageVerdict CheckProductPage(const MainFieldSet& main)
{
    std::vector<FieldVerdict> fields;
    for (int i = 0; i < static_cast<int>(main.dfsProd.size()); ++i) {
        if (!IsCountedProductRow(main, i))
            continue;
        const auto row = static_cast<std::size_t>(i);
        FieldVerdict name{"dfsProd" + RowNumber(i), "Product row " + RowNumber(i),
                          main.dfsProd[row]};
        name.filled = HoldsMaterial(main, i);
        name.red = !name.filled;
        if (name.red)
            name.rule = "a material with a shrinkage coefficient and a heat content above 0";
        fields.push_back(std::move(name));

        // A share that is no number is at fault too: the row counts.
        FieldVerdict share =
            NumberField("dfnFactor" + RowNumber(i), "% of product row " + RowNumber(i),
                        main.dfnFactor[row], "a number from 0 to 100", ShareBroken);
        if (!share.filled) {
            share.red = true;
            share.rule = "a number from 0 to 100";
        }
        fields.push_back(std::move(share));
    }
    const ShareTotal total = CalculateShareTotal(main);
    FieldVerdict sum{"dfnFactor_sum", "Sum", total.text, true, !total.addsUp};
    if (sum.red)
        sum.rule = "from 99.97 to 100.03, the shares of the named product rows added";
    // The window's box always shows the total; a case given another one
    // would print a total that is not the one calculated.
    if (!main.dfnFactor_sum.empty() && main.dfnFactor_sum != total.text) {
        sum.text = main.dfnFactor_sum;
        sum.red = true;
        sum.rule = "the total of the shares of the named product rows, " + total.text;
    }
    fields.push_back(std::move(sum));
    fields.push_back(PositiveField("dfnWeight", "Product Weight", main.dfnWeight, "g"));
    return Verdict(std::move(fields));
}

PageVerdict CheckTemperaturePage(const MainFieldSet& main)
{
    const std::optional<double> inlet = ReadFieldNumber(main.dfnTempIn);
    std::vector<FieldVerdict> fields;
    fields.push_back(NumberField("dfnTempIn", "Temperature at Inlet", main.dfnTempIn,
                                 "between -100 and 250 °C", InletBroken));
    // The outlet may equal the inlet, never exceed it. While the inlet holds
    // no number only the lowest bound can be tested.
    fields.push_back(NumberField("dfnTempOut", "Temperature at Outlet", main.dfnTempOut,
                                 "between -196 °C and the Temperature at Inlet",
                                 [&inlet](double v) { return OutletBroken(v, inlet); }));
    fields.push_back(PositiveField("dfnStartingDimension", "Starting Dimension",
                                   main.dfnStartingDimension, "mm"));
    return Verdict(std::move(fields));
}

PageVerdict CheckShrinkagePage(const MainFieldSet& main)
{
    std::vector<FieldVerdict> fields;
    fields.push_back(PositiveField("dfnStartingDimensionShrink", "Starting Dimension",
                                   main.dfnStartingDimensionShrink, "mm"));
    fields.push_back(PositiveField("dfnFinalDimensionSchrink", "Final Dimension",
                                   main.dfnFinalDimensionSchrink, "mm"));
    fields.push_back(NumberField("dfnStartTemperature", "Starting Temperature of Material",
                                 main.dfnStartTemperature, {}, [](double) { return false; }));
    return Verdict(std::move(fields));
}

PageVerdict CheckInstallationPage(const MainFieldSet& main)
{
    const bool co2 = WorksWithCO2(main);
    std::vector<FieldVerdict> fields;
    fields.push_back(NumberField("dfnPressure", "Pressure set point", main.dfnPressure,
                                 co2 ? "between 14 and 24 bar with liquid CO2"
                                     : "between 1 and 10 bar with liquid nitrogen",
                                 [co2](double v) { return PressureBroken(v, co2); }));
    fields.push_back(PositiveField("dfnVolume", "Volume", main.dfnVolume, "litre"));
    return Verdict(std::move(fields));
}

std::optional<FieldVerdict> FirstRuleBroken(const MainFieldSet& main)
{
    if (EveryFieldKeepsItsRule(main))
        return std::nullopt;
    std::vector<PageVerdict> pages{CheckProductPage(main)};
    if (main.cbShrinkage)
        pages.push_back(CheckTemperaturePage(main));
    if (main.cbTempDiff)
        pages.push_back(CheckShrinkagePage(main));
    pages.push_back(CheckInstallationPage(main));
    for (const PageVerdict& page : pages)
        for (const FieldVerdict& field : page.fields)
            if (field.red || !field.filled)
                return field;
    return std::nullopt;
}

std::string RuleBrokenMessage(const FieldVerdict& field)
{
    return field.name + ' ' + QuotedForMessage(field.text) + ": \"" + field.caption +
           "\" must be " + field.rule;
}
