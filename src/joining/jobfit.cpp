#include "joining/jobfit.h"

#include "numbertext/numbertext.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The sizes of a fit are whole nanometres; a clearance typed with more
// decimals is taken to the nanometre as well.
constexpr int kNanometreDecimals = 6;

using M = MainFieldSet;
using K = FitKeys;

constexpr std::array<std::pair<std::string M::*, std::string K::*>, 8> kKeyFields = {{
    {&M::fitNominal, &K::nominal},
    {&M::fitClearance, &K::clearance},
    {&M::fitHole, &K::hole},
    {&M::fitShaft, &K::shaft},
    {&M::fitHoleUpper, &K::holeUpper},
    {&M::fitHoleLower, &K::holeLower},
    {&M::fitShaftUpper, &K::shaftUpper},
    {&M::fitShaftLower, &K::shaftLower},
}};

std::string Quoted(const std::string& text)
{
    return '"' + text + '"';
}

// A number key's value, or the reason it has none.
std::optional<double> ReadKey(const std::string& text, const char* key, std::string& refusal)
{
    const std::optional<double> value = ReadFieldNumber(text);
    if (!value && refusal.empty())
        refusal = std::string(key) + " is no number: " + Quoted(text);
    return value;
}

// One part from its class or its pair of deviations.
std::optional<fits::PartInput> PartFrom(const std::string& className, const std::string& upper,
                                        const std::string& lower, const char* classKey,
                                        const char* upperKey, const char* lowerKey,
                                        std::string& refusal)
{
    const bool byClass = !className.empty();
    const bool byDeviations = !upper.empty() || !lower.empty();
    if (byClass && byDeviations) {
        refusal = std::string(classKey) + " and " + upperKey + "/" + lowerKey +
                  " cannot both be given: a part takes its class or its deviations";
        return std::nullopt;
    }
    if (byClass)
        return fits::PartInput::Class(className);
    if (!byDeviations) {
        refusal = std::string("the fit needs ") + classKey + ", or " + upperKey + " and " +
                  lowerKey;
        return std::nullopt;
    }
    if (upper.empty() || lower.empty()) {
        refusal = std::string(upper.empty() ? lowerKey : upperKey) + " needs " +
                  (upper.empty() ? upperKey : lowerKey);
        return std::nullopt;
    }
    const std::optional<double> upperValue = ReadKey(upper, upperKey, refusal);
    const std::optional<double> lowerValue = ReadKey(lower, lowerKey, refusal);
    if (!upperValue || !lowerValue)
        return std::nullopt;
    return fits::PartInput::Typed(*upperValue, *lowerValue);
}

} // namespace

bool IsFitKey(std::string_view name)
{
    return std::find(kFitKeyNames.begin(), kFitKeyNames.end(), name) != kFitKeyNames.end();
}

bool FitKeys::Given() const
{
    for (const auto& [field, key] : kKeyFields)
        if (!(this->*key).empty())
            return true;
    return false;
}

FitKeys FitKeysOf(const MainFieldSet& fields)
{
    FitKeys keys;
    for (const auto& [field, key] : kKeyFields)
        keys.*key = fields.*field;
    return keys;
}

void PutFitKeys(const FitKeys& keys, MainFieldSet& fields)
{
    for (const auto& [field, key] : kKeyFields)
        fields.*field = keys.*key;
}

bool HasFit(const MainFieldSet& fields)
{
    // Asked of every case of a batch: the keys are looked at where they stand.
    for (const auto& [field, key] : kKeyFields)
        if (!(fields.*field).empty())
            return true;
    return false;
}

JoiningFit JobFit::Joining() const
{
    return {fit.LargestShaft(), fit.SmallestBore(), joiningClearance};
}

JobFitResult ResolveJobFit(const FitKeys& keys)
{
    JobFitResult result;
    std::string& refusal = result.refusal;
    if (keys.nominal.empty()) {
        refusal = "the fit needs fitNominal, its nominal size in mm";
        return result;
    }
    const std::optional<double> nominal = ReadKey(keys.nominal, "fitNominal", refusal);
    if (!nominal)
        return result;
    const std::optional<fits::PartInput> hole =
        PartFrom(keys.hole, keys.holeUpper, keys.holeLower, "fitHole", "fitHoleUpper",
                 "fitHoleLower", refusal);
    if (!hole)
        return result;
    const std::optional<fits::PartInput> shaft =
        PartFrom(keys.shaft, keys.shaftUpper, keys.shaftLower, "fitShaft", "fitShaftUpper",
                 "fitShaftLower", refusal);
    if (!shaft)
        return result;

    fits::FitResult made = fits::MakeFit(*nominal, *hole, *shaft);
    if (!made.Ok()) {
        refusal = "the fit is refused: " + made.refusal;
        return result;
    }
    JobFit fit{std::move(*made.fit), fits::DefaultJoiningClearance(*nominal), false};
    if (!keys.clearance.empty()) {
        const std::optional<double> clearance = ReadKey(keys.clearance, "fitClearance", refusal);
        if (!clearance)
            return result;
        if (*clearance < 0) {
            refusal = "fitClearance is below 0: " + Quoted(keys.clearance);
            return result;
        }
        fit.joiningClearance = *clearance;
        fit.bOwnClearance = true;
    }
    result.fit = std::move(fit);
    return result;
}

std::vector<FilledDimension> FilledDimensions(const MainFieldSet& fields)
{
    if (fields.cbShrinkage)
        return {{"dfnStartingDimension", &M::dfnStartingDimension}};
    if (fields.cbTempDiff)
        return {{"dfnStartingDimensionShrink", &M::dfnStartingDimensionShrink},
                {"dfnFinalDimensionSchrink", &M::dfnFinalDimensionSchrink}};
    return {};
}

std::string StartingDimensionText(const JobFit& fit)
{
    return NumberToText(RoundHalfEven(fit.Joining().StartingDimension(), kNanometreDecimals));
}

std::string WantedFinalDimensionText(const JobFit& fit)
{
    return NumberToText(RoundHalfEven(fit.Joining().WantedFinalDimension(), kNanometreDecimals));
}

void FillDimensions(const JobFit& fit, MainFieldSet& fields)
{
    for (const FilledDimension& dimension : FilledDimensions(fields))
        fields.*dimension.field = dimension.field == &M::dfnFinalDimensionSchrink
                                      ? WantedFinalDimensionText(fit)
                                      : StartingDimensionText(fit);
}
