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

MeasuredMix ResolveMeasuredMix(const MainFieldSet& main, const MaterialTable& list,
                               const MeasuredData& data)
{
    MeasuredMix mix;
    mix.bStrain = true;
    mix.bEnthalpy = true;
    std::vector<std::string> curveNames;
    bool anyRow = false;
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
            mix.lacks.push_back("no measured data for " + name);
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
    // A file that could not be read is the reason behind every lack.
    if (!mix.bStrain && (data.curves.curves.empty() || data.families.families.empty() ||
                         list.AantalItems == 0))
        mix.lacks.insert(mix.lacks.end(), data.problems.begin(), data.problems.end());
    if (!mix.bStrain) {
        mix.terms.clear();
        return mix;
    }
    mix.sBasis = Basis(curveNames);
    return mix;
}
