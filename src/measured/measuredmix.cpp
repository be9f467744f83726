#include "measured/measuredmix.h"

#include "engine/mixaverages.h"
#include "materials/productlookup.h"
#include "numbertext/numbertext.h"

#include <algorithm>
#include <optional>

namespace {

const MaterialFamily* FamilyOf(const FamilyMap& families, const MaterialTable& list, int row)
{
    const auto i = static_cast<std::size_t>(row);
    for (const MaterialFamily& family : families.families)
        if (SameListText(list.Aard[i], family.sAard) && SameListText(list.Soort[i], family.sSoort) &&
            (family.sCategorie.empty() || SameListText(list.Categorie[i], family.sCategorie)))
            return &family;
    return nullptr;
}

bool IsValue(double value)
{
    return value != MaterialTable::kMissingValue;
}

std::string Basis(const std::vector<std::string>& names)
{
    std::string basis;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            basis += i + 1 == names.size() ? " and " : ", ";
        basis += names[i];
    }
    return basis + (names.size() == 1 ? " curve" : " curves");
}

} // namespace

double MeasuredMix::StrainAt(double kelvinValue) const
{
    if (kelvinValue > kCurveZeroKelvin)
        return strainPerKelvin * (kelvinValue - kCurveZeroKelvin);
    double strain = 0.0;
    for (const MeasuredTerm& term : terms)
        strain += term.strainWeight * term.curve->StrainAt(kelvinValue);
    return strain;
}

double MeasuredMix::EnthalpyAt(double kelvinValue) const
{
    if (kelvinValue > kCurveZeroKelvin)
        return -enthalpyPerKelvin * (kelvinValue - kCurveZeroKelvin);
    double enthalpy = 0.0;
    for (const MeasuredTerm& term : terms)
        if (term.curve->HasEnthalpy())
            enthalpy += term.enthalpyWeight * term.curve->EnthalpyAt(kelvinValue);
    return enthalpy;
}

std::vector<double> MeasuredMix::Rows() const
{
    std::vector<double> rows{kCurveLowestKelvin};
    for (const MeasuredTerm& term : terms)
        for (double k : term.curve->kelvin)
            if (k > kCurveLowestKelvin)
                rows.push_back(k);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

std::string FamilyFault(const MaterialFamily& family, const MeasuredData& data,
                        const MaterialTable& list)
{
    const std::string where =
        std::string(kFamilyMapFileName) + " line " + std::to_string(family.line) + ": ";
    if (data.curves.Find(family.sReference) == nullptr) {
        if (const std::string* refusal = data.curves.Refusal(family.sReference))
            return std::string(kReferenceCurvesFileName) + " " + *refusal;
        return where + "no curve " + family.sReference + " in " +
               std::string(kReferenceCurvesFileName);
    }
    if (FindProduct(list, family.sAnchor) < 0)
        return where + "the anchor " + family.sAnchor + " is not in the materials list";
    return {};
}

std::vector<std::string> MeasuredDataProblems(const MeasuredData& data, const MaterialTable& list)
{
    std::vector<std::string> problems = data.problems;
    for (const MaterialFamily& family : data.families.families) {
        // A refused curve is said once, however many families follow it.
        if (data.curves.Refusal(family.sReference) != nullptr)
            continue;
        if (std::string fault = FamilyFault(family, data, list); !fault.empty())
            problems.push_back(std::move(fault));
    }
    return problems;
}

MeasuredMix ResolveMeasuredMix(const MainFieldSet& main, const MaterialTable& list,
                               const MeasuredData& data)
{
    MeasuredMix mix;
    mix.bStrain = true;
    mix.bEnthalpy = true;
    std::vector<std::string> curveNames;
    bool anyRow = false;
    bool unexplained = false; // a row lacks data for no reason of its own
    for (std::size_t row = 0; row < main.dfsProd.size(); ++row) {
        if (!IsCountedProductRow(main, static_cast<int>(row)))
            continue;
        const std::string& name = main.dfsProd[row];
        anyRow = true;
        const std::optional<double> share = ReadNumber(ToLocalDecimal(main.dfnFactor[row]));
        const int member = FindProduct(list, name);
        if (member < 0) {
            mix.lacks.push_back(name + " is not in the materials list");
            mix.bStrain = mix.bEnthalpy = false;
            continue;
        }
        const MaterialFamily* family = FamilyOf(data.families, list, member);
        const ReferenceCurve* curve =
            family != nullptr ? data.curves.Find(family->sReference) : nullptr;
        const int anchor = family != nullptr ? FindProduct(list, family->sAnchor) : -1;
        // The row's own values, as the run reads them: a row opened from a
        // file may hold other values than the list under its name.
        const double krimp =
            ReadFieldNumber(main.dfnKrimp[row]).value_or(MaterialTable::kMissingValue);
        const double warmte =
            ReadFieldNumber(main.dfnWarmte[row]).value_or(MaterialTable::kMissingValue);
        const double anchorKrimp = anchor < 0 ? 0.0 : list.Krimp[static_cast<std::size_t>(anchor)];
        const double anchorWarmte =
            anchor < 0 ? 0.0 : list.WarmteInhoud[static_cast<std::size_t>(anchor)];
        if (curve == nullptr || anchor < 0 || !share || !IsValue(krimp) || !IsValue(anchorKrimp) ||
            anchorKrimp == 0.0) {
            // A family the data files cannot serve says why, by file and line.
            const std::string fault =
                family != nullptr ? FamilyFault(*family, data, list) : std::string();
            mix.lacks.push_back("no measured data for " + name + (fault.empty() ? "" : ": ") +
                                fault);
            // Without a family, a line of the family file left out may
            // have been its own.
            unexplained = unexplained ||
                          (family == nullptr ? !data.families.problems.empty() : fault.empty());
            mix.bStrain = mix.bEnthalpy = false;
            continue;
        }
        const double weight = *share / 100;
        double enthalpyWeight = 0.0;
        if (!curve->HasEnthalpy() || !IsValue(warmte) || !IsValue(anchorWarmte) ||
            anchorWarmte == 0.0) {
            mix.lacks.push_back("no measured enthalpy for " + name);
            mix.bEnthalpy = false;
        } else {
            enthalpyWeight = weight * warmte / anchorWarmte;
            mix.enthalpyPerKelvin += weight * warmte;
        }
        mix.terms.push_back({curve, weight * krimp / anchorKrimp, enthalpyWeight});
        mix.strainPerKelvin += weight * krimp * 1e-6;
        if (std::find(curveNames.begin(), curveNames.end(), curve->sName) == curveNames.end())
            curveNames.push_back(curve->sName);
    }
    if (!anyRow) {
        mix.lacks.push_back("no product in the mix");
        mix.bStrain = mix.bEnthalpy = false;
    }
    // A file that could not be read, or a line of one left out, may be the
    // reason behind a lack that has none of its own.
    if (!mix.bStrain && (unexplained || data.curves.curves.empty() ||
                         data.families.families.empty() || list.AantalItems == 0))
        for (const std::string& problem : data.problems)
            if (std::find(mix.lacks.begin(), mix.lacks.end(), problem) == mix.lacks.end() &&
                std::none_of(mix.lacks.begin(), mix.lacks.end(), [&](const std::string& lack) {
                    return lack.ends_with(": " + problem);
                }))
                mix.lacks.push_back(problem);
    if (!mix.bStrain) {
        mix.terms.clear();
        return mix;
    }
    mix.sBasis = Basis(curveNames);
    return mix;
}
