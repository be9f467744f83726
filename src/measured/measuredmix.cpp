#include "measured/measuredmix.h"

#include "engine/mixaverages.h"
#include "materials/codepage1252.h"
#include "numbertext/numbertext.h"

#include <algorithm>
#include <optional>

namespace {

struct ListEntry {
    std::string sAard, sSoort, sCategorie;
    double krimp = 0.0;
    double warmte = 0.0;
};

// The first material of the list with that product name, exactly.
std::optional<ListEntry> FindInList(const MaterialTable& list, const std::string& nameUtf8)
{
    const To1252Result name = Utf8ToWindows1252(nameUtf8);
    if (name.failure)
        return std::nullopt;
    for (int row = 0; row < list.AantalItems; ++row) {
        const auto i = static_cast<std::size_t>(row);
        if (list.Bestanddeel[i] == name.text)
            return ListEntry{Windows1252ToUtf8(list.Aard[i]), Windows1252ToUtf8(list.Soort[i]),
                             Windows1252ToUtf8(list.Categorie[i]), list.Krimp[i],
                             list.WarmteInhoud[i]};
    }
    return std::nullopt;
}

bool IsValue(double value)
{
    return value != MaterialTable::kMissingValue;
}

struct Term {
    const ReferenceCurve* curve;
    double strainWeight;   // share times the coefficient ratio
    double enthalpyWeight; // share times the heat content ratio
};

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
    return InterpolateRows(kelvin, strain, kelvinValue);
}

double MeasuredMix::EnthalpyAt(double kelvinValue) const
{
    if (kelvinValue > kCurveZeroKelvin)
        return -enthalpyPerKelvin * (kelvinValue - kCurveZeroKelvin);
    return InterpolateRows(kelvin, enthalpy, kelvinValue);
}

MeasuredMix ResolveMeasuredMix(const MainFieldSet& main, const MaterialTable& list,
                               const MeasuredData& data)
{
    MeasuredMix mix;
    mix.bStrain = true;
    mix.bEnthalpy = true;
    std::vector<Term> terms;
    std::vector<std::string> curveNames;
    bool anyRow = false;
    for (std::size_t row = 0; row < main.dfsProd.size(); ++row) {
        if (!IsCountedProductRow(main, static_cast<int>(row)))
            continue;
        const std::string& name = main.dfsProd[row];
        anyRow = true;
        const std::optional<double> share = ReadNumber(ToLocalDecimal(main.dfnFactor[row]));
        const std::optional<ListEntry> member = FindInList(list, name);
        if (!member) {
            mix.lacks.push_back(name + " is not in the materials list");
            mix.bStrain = mix.bEnthalpy = false;
            continue;
        }
        const MaterialFamily* family =
            data.families.Find(member->sAard, member->sSoort, member->sCategorie);
        const ReferenceCurve* curve =
            family != nullptr ? data.curves.Find(family->sReference) : nullptr;
        const std::optional<ListEntry> anchor =
            family != nullptr ? FindInList(list, family->sAnchor) : std::nullopt;
        if (curve == nullptr || !anchor || !share || !IsValue(member->krimp) ||
            !IsValue(anchor->krimp) || anchor->krimp == 0.0) {
            mix.lacks.push_back("no measured data for " + name);
            mix.bStrain = mix.bEnthalpy = false;
            continue;
        }
        const double weight = *share / 100;
        double enthalpyWeight = 0.0;
        if (!curve->HasEnthalpy() || !IsValue(member->warmte) || !IsValue(anchor->warmte) ||
            anchor->warmte == 0.0) {
            mix.lacks.push_back("no measured enthalpy for " + name);
            mix.bEnthalpy = false;
        } else {
            enthalpyWeight = weight * member->warmte / anchor->warmte;
            mix.enthalpyPerKelvin += weight * member->warmte;
        }
        terms.push_back({curve, weight * member->krimp / anchor->krimp, enthalpyWeight});
        mix.strainPerKelvin += weight * member->krimp * 1e-6;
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
    if (!mix.bStrain)
        return mix;

    // Rows of every curve the rows follow, from 75 K to 293 K.
    mix.kelvin.push_back(kCurveLowestKelvin);
    for (const Term& term : terms)
        for (double k : term.curve->kelvin)
            if (k > kCurveLowestKelvin)
                mix.kelvin.push_back(k);
    std::sort(mix.kelvin.begin(), mix.kelvin.end());
    mix.kelvin.erase(std::unique(mix.kelvin.begin(), mix.kelvin.end()), mix.kelvin.end());
    mix.strain.assign(mix.kelvin.size(), 0.0);
    mix.enthalpy.assign(mix.kelvin.size(), 0.0);
    for (std::size_t i = 0; i < mix.kelvin.size(); ++i) {
        for (const Term& term : terms) {
            mix.strain[i] += term.strainWeight * term.curve->StrainAt(mix.kelvin[i]);
            if (mix.bEnthalpy)
                mix.enthalpy[i] += term.enthalpyWeight * term.curve->EnthalpyAt(mix.kelvin[i]);
        }
    }
    mix.sBasis = Basis(curveNames);
    return mix;
}
