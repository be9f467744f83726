// The measured opinion over the shipped materials list and measured data.

#include "shippeddata.h"

#include "materials/productlookup.h"
#include "measured/measuredopinion.h"
#include "numbertext/numbertext.h"
#include "measured/measuredview.h"
#include "support/undermark.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

const ReferenceCurve& Curve(const std::string& name)
{
    // Fails the test by throwing when a name has no shipped curve, rather than returning a null
    // reference.
    const ReferenceCurve* curve = ShippedMeasuredData().curves.Find(name);
    if (curve == nullptr)
        throw std::runtime_error("no curve " + name);
    return *curve;
}

// A 1500 g part in a LIN bath with a standing 900 l vessel at 2 bar, made of
// the products of the list with the shares given, each row holding its
// product's values as a pick writes them.
MainFieldSet PartOf(const std::vector<std::pair<std::string, std::string>>& rows)
{
    MainFieldSet main;
    // Rows past those given keep a share of "0".
    main.dfnFactor.fill("0");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        main.dfsProd[i] = rows[i].first;
        main.dfnFactor[i] = rows[i].second;
        // FindProduct gives a negative value for a name not in the list; the value fields of that
        // row then stay as MainFieldSet leaves them.
        const int found = FindProduct(ShippedMaterials(), rows[i].first);
        if (found >= 0) {
            const auto row = static_cast<std::size_t>(found);
            main.dfnKrimp[i] = NumberToText(ShippedMaterials().Krimp[row]);
            main.dfnDens[i] = NumberToText(ShippedMaterials().Densiteit[row]);
            main.dfnWarmte[i] = NumberToText(ShippedMaterials().WarmteInhoud[row]);
        }
    }
    main.dfnWeight = "1500";
    main.dfnPressure = "2";
    main.dfnVolume = "900";
    return main;
}

MainFieldSet Shrinking(MainFieldSet main, std::string tin, std::string tout)
{
    // Turns on the shrink calculation from tin to tout in °C, with a starting dimension of 100 so
    // that the result reads as the final size of 100.
    main.cbShrinkage = true;
    main.dfnTempIn = std::move(tin);
    main.dfnTempOut = std::move(tout);
    main.dfnStartingDimension = "100";
    return main;
}

MainFieldSet Reaching(MainFieldSet main, std::string t0, std::string wanted)
{
    // Turns on the reverse calculation: from t0 in °C, the temperature at which a dimension of 100
    // becomes the wanted one.
    main.cbTempDiff = true;
    main.dfnStartTemperature = std::move(t0);
    main.dfnStartingDimensionShrink = "100";
    main.dfnFinalDimensionSchrink = std::move(wanted);
    return main;
}

MeasuredMix MixOf(const MainFieldSet& main)
{
    return ResolveMeasuredMix(main, ShippedMaterials(), ShippedMeasuredData());
}

MeasuredOpinion OpinionOf(const MainFieldSet& main)
{
    // The false means the run did not stop; StoppedRunGetsOnlyANote passes true.
    return MeasuredOpinionOf(main, false, ShippedMaterials(), ShippedMeasuredData());
}

// A product in the shipped list and the reference curve that its family anchors on.
struct Anchor {
    const char* product;
    const char* reference;
};

void PrintTo(const Anchor& anchor, std::ostream* out)
{
    *out << anchor.reference;
}

class AnchorOnItsCurve : public testing::TestWithParam<Anchor> {};

TEST_P(AnchorOnItsCurve, ReproducesTheMeasuredRows)
{
    UnderMark mark('.');
    // A single product at a share of 100 must give its curve back at 77, 193 and 293 K within the
    // tolerances. The basis names the curve, strain at 293 K is exactly 0, and bEnthalpy follows
    // the curve.
    const MeasuredMix mix = MixOf(PartOf({{GetParam().product, "100"}}));
    const ReferenceCurve& curve = Curve(GetParam().reference);
    ASSERT_TRUE(mix.bStrain) << testing::PrintToString(mix.lacks);
    EXPECT_EQ(mix.sBasis, std::string(GetParam().reference) + " curve");
    for (double kelvin : {77.0, 193.0, 293.0}) {
        EXPECT_NEAR(mix.StrainAt(kelvin), curve.StrainAt(kelvin), 1e-12) << kelvin << " K";
        if (curve.HasEnthalpy()) {
            EXPECT_NEAR(mix.EnthalpyAt(kelvin), curve.EnthalpyAt(kelvin), 1e-9) << kelvin << " K";
        }
    }
    EXPECT_EQ(mix.StrainAt(293.0), 0.0);
    EXPECT_EQ(mix.bEnthalpy, curve.HasEnthalpy());
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, AnchorOnItsCurve,
    testing::Values(Anchor{"6061-T6", "6061-T6"}, Anchor{"1.4301 (304)", "304"},
                    Anchor{"C45 (1.0503)", "Fe-2.25Ni"}, Anchor{"Cu-ETP (CW004A)", "OFHC Cu"},
                    Anchor{"CuBe2 (CW101C)", "BeCu"},
                    Anchor{"NiCr19Fe19Nb5Mo3 (2.4668, alloy 718)", "Inconel 718"},
                    Anchor{"Ti-6Al-4V Grade 5 (3.7165)", "Ti-6Al-4V"},
                    Anchor{"FeNi36 (1.3912)", "Invar 36"}));

TEST(MeasuredMix, AnchorsAtTheirPublishedRows)
{
    // The figures as the curves file gives them at 77 K, not through the
    // reader, so a reader that scales or shifts the rows shows here.
    UnderMark mark('.');
    const MeasuredMix aluminium = MixOf(PartOf({{"6061-T6", "100"}}));
    EXPECT_NEAR(aluminium.StrainAt(77), -3887.0e-6, 1e-12);
    EXPECT_NEAR(aluminium.EnthalpyAt(77), 162.224, 1e-9);
    EXPECT_NEAR(aluminium.StrainAt(193), -2164.9e-6, 1e-12);
    EXPECT_NEAR(aluminium.EnthalpyAt(193), 88.646, 1e-9);
    const MeasuredMix steel = MixOf(PartOf({{"1.4301 (304)", "100"}}));
    EXPECT_NEAR(steel.StrainAt(77), -2799.6e-6, 1e-12);
    EXPECT_NEAR(steel.EnthalpyAt(77), 83.290, 1e-9);
}

TEST(MeasuredMix, FamilyMemberScalesByItsValuesOverTheAnchors)
{
    UnderMark mark('.');
    // 6082-T6: 23.4 and 0.89 against 6061-T6's 23.6 and 0.896.
    const MeasuredMix mix = MixOf(PartOf({{"6082-T6", "100"}}));
    ASSERT_TRUE(mix.bEnthalpy);
    EXPECT_NEAR(mix.StrainAt(77), -3887.0e-6 * 23.4 / 23.6, 1e-12);
    EXPECT_NEAR(mix.EnthalpyAt(77), 162.224 * 0.89 / 0.896, 1e-9);
    // Above 293 K its own values hold, not the anchor's.
    EXPECT_NEAR(mix.StrainAt(393), 23.4e-6 * 100, 1e-12);
    EXPECT_NEAR(mix.EnthalpyAt(393), -0.89 * 100, 1e-9);
    EXPECT_EQ(mix.sBasis, "6061-T6 curve");
}

TEST(MeasuredMix, OnlyRowsWithANameCount)
{
    UnderMark mark('.');
    MainFieldSet main = PartOf({{"6061-T6", "100"}});
    // A row whose name is only blanks is passed over, share and all, so the mix stays pure 6061-T6
    // and reports no lack.
    main.dfsProd[1] = "   ";
    main.dfnFactor[1] = "50";
    EXPECT_NEAR(MixOf(main).StrainAt(77), -3887.0e-6, 1e-12);
    EXPECT_TRUE(MixOf(main).lacks.empty());
}

TEST(MeasuredOpinion, AluminiumShrinksLessThanTheSeedModel)
{
    UnderMark mark('.');
    // From 20 °C to -196 °C the 100 falls by about 0.389, close to the -3887 ppm at 77 K, and the
    // heat is about 1.5 kg × 162 kJ/kg. A LIN bath fills the nitrogen figure and leaves the CO2
    // one empty.
    const MeasuredOpinion opinion = OpinionOf(Shrinking(PartOf({{"6061-T6", "100"}}), "20", "-196"));
    EXPECT_EQ(opinion.dfnShrink, "99.611");
    EXPECT_EQ(opinion.dfnHeat, "243.457");
    EXPECT_EQ(opinion.dfnNitrogen, "1.537");
    EXPECT_EQ(opinion.dfnCO2, "");
    EXPECT_EQ(opinion.note, "");
    EXPECT_EQ(opinion.basis, "6061-T6 curve");
}

TEST(MeasuredOpinion, SteelAluminiumMixSixtyForty)
{
    UnderMark mark('.');
    // A 60 to 40 mix falls between its two members' results, and the basis names both curves in
    // row order.
    const MeasuredOpinion opinion = OpinionOf(
        Shrinking(PartOf({{"C45 (1.0503)", "60"}, {"6061-T6", "40"}}), "20", "-196"));
    EXPECT_EQ(opinion.dfnShrink, "99.73");
    EXPECT_EQ(opinion.dfnHeat, "166.814");
    EXPECT_EQ(opinion.dfnNitrogen, "1.053");
    EXPECT_EQ(opinion.note, "");
    EXPECT_EQ(opinion.basis, "Fe-2.25Ni and 6061-T6 curves");
}

TEST(MeasuredOpinion, InletAboveRoomTemperatureTakesTheOwnCoefficient)
{
    UnderMark mark('.');
    // The stretch above 293 K follows the row's own straight line and the stretch below follows
    // the curve, so a 120 °C inlet shrinks and takes up more than one at 20 °C.
    const MeasuredOpinion opinion =
        OpinionOf(Shrinking(PartOf({{"6061-T6", "100"}}), "120", "-196"));
    EXPECT_EQ(opinion.dfnShrink, "99.377");
    EXPECT_EQ(opinion.dfnHeat, "377.857");
    // Both ends above 293 K: the straight line alone.
    const MeasuredOpinion warm = OpinionOf(Shrinking(PartOf({{"6061-T6", "100"}}), "120", "50"));
    EXPECT_EQ(warm.dfnShrink, "99.835");
}

TEST(MeasuredOpinion, CO2BatchFreezerWeighsTheRunsOwnFormula)
{
    UnderMark mark('.');
    MainFieldSet main = Shrinking(PartOf({{"6061-T6", "100"}}), "20", "-60");
    // cmbType 1 with CO2 chosen at 16 bar uses the CO2 formula: divisor 270 - 2.65 × 16.1 =
    // 227.335, times 1.1, rounded half to even to three places. The nitrogen figure stays empty.
    main.cmbType = 1;
    main.rbLIN = false;
    main.rbCO2 = true;
    main.dfnPressure = "16";
    const MeasuredOpinion opinion = OpinionOf(main);
    ASSERT_FALSE(opinion.dfnHeat.empty());
    // The CO2 freezer's divisor and factor at a mean pressure of 16.1 bar.
    const double heat = *ReadNumber(opinion.dfnHeat);
    EXPECT_EQ(opinion.dfnCO2,
              NumberToText(RoundHalfEven(heat / (270 - 2.65 * 16.1) * 1.1, 3)));
    EXPECT_EQ(opinion.dfnNitrogen, "");
}

TEST(MeasuredOpinion, TemperatureForAWantedDimension)
{
    UnderMark mark('.');
    // The reverse run gives the temperature in whole degrees and leaves the shrink field empty.
    // Its heat is taken at the temperature shown: -126 °C is 147.15 K, and 20 °C is 293.15 K, for
    // the 1.5 kg part.
    const MeasuredOpinion opinion = OpinionOf(Reaching(PartOf({{"6061-T6", "100"}}), "20", "99.7"));
    EXPECT_EQ(opinion.dfnTempDiff, "-126");
    EXPECT_EQ(opinion.dfnShrink, "");
    // The energy down to the temperature as shown, -126 °C.
    const MeasuredMix mix = MixOf(PartOf({{"6061-T6", "100"}}));
    EXPECT_EQ(opinion.dfnHeat, NumberToText(RoundHalfEven(
                                   1.5 * (mix.EnthalpyAt(147.15) - mix.EnthalpyAt(293.15)), 3)));
}

struct RoundTrip {
    const char* product;
    const char* tin;
    const char* tout;
};

void PrintTo(const RoundTrip& trip, std::ostream* out)
{
    *out << trip.product << " " << trip.tin << " to " << trip.tout;
}

class MeasuredRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(MeasuredRoundTrip, WantedDimensionGivesBackTheOutlet)
{
    UnderMark mark('.');
    const RoundTrip& trip = GetParam();
    const MainFieldSet part = PartOf({{trip.product, "100"}});
    // Shrinking to tout and then asking for the temperature of that rounded dimension must land
    // within 1 °C of tout, across both sides of 293 K.
    const MeasuredOpinion shrunk = OpinionOf(Shrinking(part, trip.tin, trip.tout));
    ASSERT_FALSE(shrunk.dfnShrink.empty()) << shrunk.note;
    const MeasuredOpinion reached = OpinionOf(Reaching(part, trip.tin, shrunk.dfnShrink));
    ASSERT_FALSE(reached.dfnTempDiff.empty()) << reached.note;
    EXPECT_LE(std::fabs(*ReadNumber(reached.dfnTempDiff) - *ReadNumber(trip.tout)), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, MeasuredRoundTrip,
                         testing::Values(RoundTrip{"6061-T6", "20", "-196"},
                                         RoundTrip{"1.4404 (316L)", "20", "-150"},
                                         RoundTrip{"42CrMo4 (1.7225)", "20", "-196"},
                                         RoundTrip{"C45 (1.0503)", "120", "-80"},
                                         RoundTrip{"Cu-ETP (CW004A)", "250", "-190"}));

TEST(MeasuredOpinion, ABrassRowLeavesOnlyTheNote)
{
    UnderMark mark('.');
    // One row without measured data blanks every result in both kinds of run and leaves only the
    // note naming that product.
    const MainFieldSet part = PartOf({{"C45 (1.0503)", "50"}, {"CuZn39Pb3 (CW614N)", "50"}});
    for (const MainFieldSet& main :
         {Shrinking(part, "20", "-196"), Reaching(part, "20", "99.8")}) {
        const MeasuredOpinion opinion = OpinionOf(main);
        EXPECT_EQ(opinion.note, "no measured data for CuZn39Pb3 (CW614N)");
        EXPECT_EQ(opinion.dfnShrink, "");
        EXPECT_EQ(opinion.dfnTempDiff, "");
        EXPECT_EQ(opinion.dfnHeat, "");
        EXPECT_EQ(opinion.dfnNitrogen, "");
    }
}

TEST(MeasuredOpinion, TitaniumHasADimensionButNoEnergy)
{
    UnderMark mark('.');
    // Titanium's curve has no enthalpy, so the dimension is given while heat and nitrogen stay
    // empty and the note says why.
    const MeasuredOpinion opinion =
        OpinionOf(Shrinking(PartOf({{"Ti-6Al-4V Grade 5 (3.7165)", "100"}}), "20", "-196"));
    EXPECT_EQ(opinion.dfnShrink, "99.838");
    EXPECT_EQ(opinion.dfnHeat, "");
    EXPECT_EQ(opinion.dfnNitrogen, "");
    EXPECT_EQ(opinion.note, "no measured enthalpy for Ti-6Al-4V Grade 5 (3.7165)");
}

// A run the opinion cannot serve, the note it must give, and a label for test names.
struct Lacking {
    const char* what;
    MainFieldSet main;
    const char* note;
};

void PrintTo(const Lacking& lacking, std::ostream* out)
{
    *out << lacking.what;
}

class MeasuredOpinionLacks : public testing::TestWithParam<Lacking> {};

TEST_P(MeasuredOpinionLacks, SaysWhyInTheNote)
{
    UnderMark mark('.');
    const MeasuredOpinion opinion = OpinionOf(GetParam().main);
    EXPECT_EQ(opinion.note, GetParam().note);
    // Every result field must be empty, checked at once by joining them.
    EXPECT_EQ(opinion.dfnShrink + opinion.dfnTempDiff + opinion.dfnHeat + opinion.dfnNitrogen, "");
}

// 75 K is -198.15 °C, the lower end of the range, and 250 °C is the upper end; several lacks are
// joined with "; " in row order.
INSTANTIATE_TEST_SUITE_P(
    Shipped, MeasuredOpinionLacks,
    testing::Values(
        Lacking{"name not in the list", Shrinking(PartOf({{"Steel", "100"}}), "20", "-196"),
                "Steel is not in the materials list"},
        Lacking{"no named row", Shrinking(PartOf({}), "20", "-196"), "no product in the mix"},
        Lacking{"outlet below 75 K", Shrinking(PartOf({{"6061-T6", "100"}}), "20", "-200"),
                "-200 °C is outside the measured range, -198.15 °C to 250 °C"},
        Lacking{"inlet above 250 °C", Shrinking(PartOf({{"6061-T6", "100"}}), "260", "-196"),
                "260 °C is outside the measured range, -198.15 °C to 250 °C"},
        Lacking{"dimension out of reach", Reaching(PartOf({{"6061-T6", "100"}}), "20", "99"),
                "the final dimension is not reached between -198.15 °C and 250 °C"},
        Lacking{"several lacks", Shrinking(PartOf({{"CuZn30 (CW505L)", "50"}, {"AZ31B", "50"}}),
                                           "20", "-196"),
                "no measured data for CuZn30 (CW505L); no measured data for AZ31B"}));

TEST(MeasuredOpinion, StoppedRunGetsOnlyANote)
{
    // A stopped run gets the note and no figures, even for a product with full data.
    const MeasuredOpinion opinion = MeasuredOpinionOf(
        Shrinking(PartOf({{"6061-T6", "100"}}), "20", "-196"), true, ShippedMaterials(),
        ShippedMeasuredData());
    EXPECT_EQ(opinion.dfnShrink, "");
    EXPECT_EQ(opinion.note, "no measured opinion on a calculation that stopped");
}

TEST(MeasuredOpinion, WritesWithTheRunsDecimalMark)
{
    UnderMark mark(',');
    // The same 60 to 40 mix as before, written with ',' as the decimal mark.
    const MeasuredOpinion opinion =
        OpinionOf(Shrinking(PartOf({{"C45 (1.0503)", "60"}, {"6061-T6", "40"}}), "20", "-196"));
    EXPECT_EQ(opinion.dfnShrink, "99,73");
    EXPECT_EQ(opinion.dfnHeat, "166,814");
}

// The run scales by the row's own values, and so does the opinion: a row
// opened from a file may hold other values than the list under its name.
TEST(MeasuredMix, ScalesByTheRowsOwnValues)
{
    UnderMark mark('.');
    MainFieldSet main = PartOf({{"6061-T6", "100"}});
    const MeasuredMix listed = MixOf(main);
    // Doubling the row's Krimp doubles both the strain at 77 K and strainPerKelvin, so the scale
    // comes from the row rather than from the list.
    main.dfnKrimp[0] = NumberToText(ReadFieldNumber(main.dfnKrimp[0]).value() * 2);
    const MeasuredMix doubled = MixOf(main);
    ASSERT_TRUE(listed.bStrain && doubled.bStrain);
    EXPECT_NEAR(doubled.StrainAt(77.0), 2 * listed.StrainAt(77.0), 1e-12);
    EXPECT_NEAR(doubled.strainPerKelvin, 2 * listed.strainPerKelvin, 1e-15);
}

// Data files a user has damaged: every material they no longer serve says
// which file, line and fault is to blame, in the note the window's tool tip
// shows, and the tool lists every fault before it runs.
struct DamagedData {
    // The label used in test names.
    const char* what;
    std::string curves;   // appended to the shipped curves' text
    std::string wrought;  // when given, the family of wrought aluminium instead
    const char* note;     // of a 6061-T6 part
    const char* problem;  // the last of MeasuredDataProblems
};

void PrintTo(const DamagedData& damaged, std::ostream* out)
{
    *out << damaged.what;
}

class DamagedMeasuredData : public testing::TestWithParam<DamagedData> {};

TEST_P(DamagedMeasuredData, NamesFileLineAndFault)
{
    UnderMark mark('.');
    std::string curves = ShippedFileText("reference-curves.csv");
    // The shipped aluminium rows renamed, so that the damaged ones stand alone.
    for (std::size_t at = curves.find("\n6061-T6,"); at != std::string::npos;
         at = curves.find("\n6061-T6,", at))
        curves.replace(at + 1, 7, "6061-XX");
    curves += GetParam().curves;
    MeasuredData data;
    data.curves = ReadReferenceCurves(curves);
    std::string families = ShippedFileText("measured-families.csv");
    if (!GetParam().wrought.empty()) {
        const std::string shipped = "Aluminium;Wrought;;6061-T6;6061-T6";
        // Swaps the shipped wrought aluminium family line for the case's own, in the same place.
        families.replace(families.find(shipped), shipped.size(), GetParam().wrought);
    }
    data.families = ReadFamilyMap(families);
    // Each problem gets its file's name in front, in the form the expected notes and problems
    // carry.
    for (const std::string& problem : data.curves.problems)
        data.problems.push_back("reference-curves.csv " + problem);
    for (const std::string& problem : data.families.problems)
        data.problems.push_back("measured-families.csv " + problem);

    const MeasuredOpinion opinion = MeasuredOpinionOf(
        Shrinking(PartOf({{"6061-T6", "100"}}), "20", "-196"), false, ShippedMaterials(), data);
    EXPECT_EQ(opinion.note, GetParam().note);
    EXPECT_EQ(opinion.dfnShrink, "");
    // The results window's tool tip of the final dimension.
    EXPECT_EQ(MeasuredViewOf(opinion, ResultFieldSet{}).dfnShrinkTip,
              std::string("Measured cryogenic data: ") + GetParam().note);
    const std::vector<std::string> problems = MeasuredDataProblems(data, ShippedMaterials());
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems.back(), GetParam().problem);
}

// The appended rows carry the real name 6061-T6, so the damaged curve is the only one by that
// name, and the "curve missing" case, which appends nothing, leaves the family with no curve at
// all.
INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedMeasuredData,
    testing::Values(
        DamagedData{"curve with a NaN", "6061-T6,75,nan,1\n6061-T6,293,0,0\n", "",
                    "no measured data for 6061-T6: reference-curves.csv line 394: 6061-T6: a "
                    "number does not read",
                    "reference-curves.csv line 394: 6061-T6: a number does not read"},
        DamagedData{"curve a thousand times too large",
                    "6061-T6,75,-3904100,162\n6061-T6,293,0,0\n", "",
                    "no measured data for 6061-T6: reference-curves.csv line 394: 6061-T6 "
                    "contracts by more than 20000 ppm, more than any metal",
                    "reference-curves.csv line 394: 6061-T6 contracts by more than 20000 ppm, "
                    "more than any metal"},
        DamagedData{"curve missing", "", "",
                    "no measured data for 6061-T6: measured-families.csv line 11: no curve "
                    "6061-T6 in reference-curves.csv",
                    "measured-families.csv line 12: no curve 6061-T6 in reference-curves.csv"},
        DamagedData{"anchor missing", "6061-T6,75,-3904.1,162\n6061-T6,293,0,0\n",
                    "Aluminium;Wrought;;6061-T6;6061-T7",
                    "no measured data for 6061-T6: measured-families.csv line 11: the anchor "
                    "6061-T7 is not in the materials list",
                    "measured-families.csv line 11: the anchor 6061-T7 is not in the materials "
                    "list"}));

} // namespace

