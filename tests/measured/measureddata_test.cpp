// Reading the reference curves and the families: the shipped files read
// cleanly, and a faulty curve or line is left out with its reason.

#include "shippeddata.h"

#include "measured/familymap.h"
#include "measured/referencecurves.h"
#include "support/undermark.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The first line ReadReferenceCurves requires; its column names give temperature in K, strain from
// 293 K in ppm and enthalpy at 293 K minus enthalpy at T in kJ/kg.
const std::string kHeader =
    "reference,T_K,strain_from_293K_ppm,enthalpy_293K_minus_T_kJ_per_kg\n";

TEST(ShippedMeasuredData, ReadsCleanlyUnderEitherMark)
{
    // The file writes ',' between fields and '.' in numbers, so it must read the same under either
    // run mark.
    for (char mark : {'.', ','}) {
        UnderMark under(mark);
        const ReferenceCurves curves = ReadReferenceCurves(ShippedFileText("reference-curves.csv"));
        EXPECT_TRUE(curves.problems.empty()) << testing::PrintToString(curves.problems);
        ASSERT_EQ(curves.curves.size(), 8u);
        const ReferenceCurve* aluminium = curves.Find("6061-T6");
        ASSERT_NE(aluminium, nullptr);
        // The file holds -3887.0 ppm at 77 K and StrainAt gives it back as a fraction, -3887.0e-6;
        // enthalpy stays in kJ/kg as written.
        EXPECT_DOUBLE_EQ(aluminium->StrainAt(77), -3887.0e-6);
        EXPECT_DOUBLE_EQ(aluminium->EnthalpyAt(77), 162.224);
        // Halfway between the rows at 75 and 77 K.
        EXPECT_DOUBLE_EQ(aluminium->StrainAt(76), (-3904.1e-6 + -3887.0e-6) / 2);
        // This curve's enthalpy cells are empty on every row, which the reader allows and records
        // as no enthalpy.
        EXPECT_FALSE(curves.Find("Ti-6Al-4V")->HasEnthalpy());
    }
    const FamilyMap families = ReadFamilyMap(ShippedFileText("measured-families.csv"));
    EXPECT_TRUE(families.problems.empty()) << testing::PrintToString(families.problems);
    EXPECT_TRUE(ShippedMeasuredData().problems.empty());
}

TEST(ShippedMeasuredData, EveryFamilyHasItsCurveAndAnchorInTheList)
{
    const MeasuredData& data = ShippedMeasuredData();
    const MaterialTable& list = ShippedMaterials();
    // Each family must name a curve that exists and an anchor that equals some row's Bestanddeel
    // in the shipped list.
    for (const MaterialFamily& family : data.families.families) {
        EXPECT_NE(data.curves.Find(family.sReference), nullptr) << family.sReference;
        bool anchorFound = false;
        for (int row = 0; row < list.AantalItems; ++row)
            anchorFound = anchorFound || list.Bestanddeel[static_cast<std::size_t>(row)] ==
                                             family.sAnchor;
        EXPECT_TRUE(anchorFound) << family.sAnchor;
    }
}

// A faulty curve's text, the single problem it must cause, and a label for test names.
struct FaultyCurves {
    const char* what;
    std::string text;
    const char* problem;
};

void PrintTo(const FaultyCurves& faulty, std::ostream* out)
{
    *out << faulty.what;
}

class ReferenceCurvesFault : public testing::TestWithParam<FaultyCurves> {};

TEST_P(ReferenceCurvesFault, LeavesTheCurveOutWithItsReason)
{
    UnderMark mark('.');
    // A sound curve beside the faulty one stays.
    const std::string sound = "Good,75,-10,2\nGood,293,0,0\n";
    const ReferenceCurves curves = ReadReferenceCurves(kHeader + sound + GetParam().text);
    // Exactly one problem, and only the Good curve kept: the faulty curve is dropped whole, not
    // row by row.
    ASSERT_EQ(curves.problems.size(), 1u) << testing::PrintToString(curves.problems);
    EXPECT_EQ(curves.problems[0], GetParam().problem);
    ASSERT_EQ(curves.curves.size(), 1u);
    EXPECT_EQ(curves.curves[0].sName, "Good");
}

// A curve's faults are reported at the row where they show, or at its first row when they concern
// the whole curve. Temperatures must rise strictly, so a repeated 75 K row fails. "-5e" with no
// fourth cell fails as a row shape, while "-5e," fails as a number. Enthalpy must be given on
// every row or on none, and the limits are 20000 ppm and 1000 kJ/kg.
INSTANTIATE_TEST_SUITE_P(
    Faults, ReferenceCurvesFault,
    testing::Values(
        FaultyCurves{"falling temperatures", "Bad,75,-10,\nBad,293,0,\nBad,200,-5,\n",
                     "line 6: the temperatures of Bad do not rise"},
        FaultyCurves{"not down to 75 K", "Bad,80,-10,\nBad,293,0,\n",
                     "line 4: Bad does not reach down to 75 K"},
        FaultyCurves{"no row at 293 K", "Bad,75,-10,\nBad,295,1,\n",
                     "line 4: Bad has no row at 293 K"},
        FaultyCurves{"not 0 at 293 K", "Bad,75,-10,\nBad,293,1,\n",
                     "line 4: Bad is not 0 at 293 K"},
        FaultyCurves{"enthalpy on some rows", "Bad,75,-10,3\nBad,293,0,\n",
                     "line 4: Bad gives its enthalpy on some rows only"},
        FaultyCurves{"no number", "Bad,75,cold,\nBad,293,0,\n",
                     "line 4: Bad: a number does not read"},
        FaultyCurves{"NaN", "Bad,75,nan,\nBad,293,0,\n", "line 4: Bad: a number does not read"},
        FaultyCurves{"number cut off", "Bad,75,-10,\nBad,150,-5e\n",
                     "line 5: Bad: not a name and three numbers"},
        FaultyCurves{"exponent cut off", "Bad,75,-10,\nBad,150,-5e,\nBad,293,0,\n",
                     "line 5: Bad: a number does not read"},
        FaultyCurves{"duplicated row", "Bad,75,-10,\nBad,75,-10,\nBad,293,0,\n",
                     "line 5: the temperatures of Bad do not rise"},
        FaultyCurves{"cells missing", "Bad,75\n", "line 4: Bad: not a name and three numbers"},
        // A row with a cell too many takes its whole curve with it.
        FaultyCurves{"a cell too many", "Bad,75,-10,,1\nBad,150,-5,\nBad,293,0,\n",
                     "line 4: Bad: not a name and three numbers"},
        FaultyCurves{"a later cell too many", "Bad,75,-10,\nBad,150,-5,,\nBad,293,0,\n",
                     "line 5: Bad: not a name and three numbers"},
        // Shapes and sizes no metal has.
        FaultyCurves{"multiplied by 1000", "Bad,75,-3904100,\nBad,293,0,\n",
                     "line 4: Bad contracts by more than 20000 ppm, more than any metal"},
        FaultyCurves{"sign flipped", "Bad,75,3904.1,\nBad,200,2000,\nBad,293,0,\n",
                     "line 4: Bad grows on cooling below 293 K"},
        FaultyCurves{"contracts less when colder", "Bad,75,-5,\nBad,150,-10,\nBad,293,0,\n",
                     "line 5: Bad contracts less as it gets colder"},
        FaultyCurves{"enthalpy multiplied by 1000", "Bad,75,-10,162907\nBad,293,0,0\n",
                     "line 4: Bad gives up more than 1000 kJ/kg, more than any metal"},
        FaultyCurves{"enthalpy sign flipped", "Bad,75,-10,-162.9\nBad,293,0,0\n",
                     "line 4: Bad takes up heat on cooling below 293 K"},
        FaultyCurves{"gives up less heat when colder", "Bad,75,-10,50\nBad,150,-5,80\nBad,293,0,0\n",
                     "line 5: Bad gives up less heat as it gets colder"},
        FaultyCurves{"at 0 K", "Bad,0,-10,\nBad,293,0,\n",
                     "line 4: Bad has a temperature at or below 0 K"}));

// A flat stretch near absolute zero, where the contraction no longer
// changes, is a metal's.
TEST(ReferenceCurves, AFlatStretchIsAMetals)
{
    UnderMark mark('.');
    // From 4 to 10 K the strain and enthalpy stay equal, so an unchanged value between rows is
    // accepted where a smaller contraction at a colder row is not.
    const ReferenceCurves curves = ReadReferenceCurves(kHeader + "A,4,-4150,190\nA,10,-4150,190\n"
                                                                 "A,75,-3904,162\nA,293,0,0\n");
    EXPECT_TRUE(curves.problems.empty()) << testing::PrintToString(curves.problems);
    EXPECT_EQ(curves.curves.size(), 1u);
}

// Files saved by other editors: a byte order mark and old Mac line ends.
TEST(MeasuredFiles, ByteOrderMarkAndLoneCarriageReturns)
{
    UnderMark mark('.');
    std::string curves = "\xEF\xBB\xBF" + kHeader + "A,75,-10,2\nA,293,0,0\n";
    std::string families = "\xEF\xBB\xBF# families\nAard;Soort;Categorie;Reference;Anchor\n"
                           "Steel;Carbon steel;;A;C45\n";
    // Every '\n' becomes '\r', so both texts end their lines with lone carriage returns only.
    for (std::string* text : {&curves, &families})
        for (char& c : *text)
            if (c == '\n')
                c = '\r';
    const ReferenceCurves read = ReadReferenceCurves(curves);
    EXPECT_TRUE(read.problems.empty()) << testing::PrintToString(read.problems);
    ASSERT_EQ(read.curves.size(), 1u);
    EXPECT_EQ(read.curves[0].kelvin.size(), 2u);
    const FamilyMap map = ReadFamilyMap(families);
    EXPECT_TRUE(map.problems.empty()) << testing::PrintToString(map.problems);
    ASSERT_EQ(map.families.size(), 1u);
    EXPECT_EQ(map.families[0].line, 3);
}

TEST(ReferenceCurves, RefusesAnotherHeader)
{
    const ReferenceCurves curves = ReadReferenceCurves("name,K,ppm,kJ\nGood,75,-10,2\n");
    // A wrong header keeps every row out and gives one problem; an empty text gives one problem
    // too.
    EXPECT_TRUE(curves.curves.empty());
    ASSERT_EQ(curves.problems.size(), 1u);
    EXPECT_EQ(ReadReferenceCurves("").problems.size(), 1u);
}

TEST(ReferenceCurves, KeepsOnlyTheRowsUpTo293K)
{
    UnderMark mark('.');
    // The 300 K row is dropped without a problem, leaving two rows. 184 K lies halfway between 75
    // K (-10 ppm) and 293 K (0 ppm), so StrainAt gives -5 ppm, that is -5e-6.
    const ReferenceCurves curves =
        ReadReferenceCurves(kHeader + "A,75,-10,2\r\nA,293,0,0\r\nA,300,5,-1\r\n");
    ASSERT_EQ(curves.curves.size(), 1u);
    EXPECT_EQ(curves.curves[0].kelvin.size(), 2u);
    EXPECT_DOUBLE_EQ(curves.curves[0].StrainAt(184), -5e-6);
}

TEST(FamilyMap, AnEmptyCategoryHoldsEveryCategory)
{
    const FamilyMap map = ReadFamilyMap("# families\n"
                                        "Aard;Soort;Categorie;Reference;Anchor\n"
                                        "Steel;Stainless;Austenitic;304;1.4301 (304)\n"
                                        "Steel;Carbon steel;;Fe-2.25Ni;C45 (1.0503)\n"
                                        "Steel;Tool steel;Cold work;Fe-2.25Ni\n");
    ASSERT_EQ(map.problems.size(), 1u);
    EXPECT_EQ(map.problems[0], "line 5: not a type, subtype, category, reference and anchor");
    ASSERT_NE(map.Find("Steel", "Carbon steel", "Free-cutting"), nullptr);
    EXPECT_EQ(map.Find("Steel", "Carbon steel", "Free-cutting")->sReference, "Fe-2.25Ni");
    EXPECT_NE(map.Find("Steel", "Stainless", "Austenitic"), nullptr);
    EXPECT_EQ(map.Find("Steel", "Stainless", "Ferritic"), nullptr);
    EXPECT_EQ(map.Find("Steel", "Tool steel", "Cold work"), nullptr);
    EXPECT_EQ(map.Find("steel", "Carbon steel", "Structural"), nullptr);
}

// A file that cannot be had says why: the places looked, or the reason.
TEST(MeasuredData, MissingFilesAreSaid)
{
    // Both files are missing, so there are two problems; the path is joined with the platform's
    // separator and the reason follows the quoted path.
    const MeasuredData data = ReadMeasuredData("/nonexistent-folder");
    EXPECT_TRUE(data.curves.curves.empty());
    ASSERT_EQ(data.problems.size(), 2u);
#ifdef _WIN32
    const std::string missing = "\"/nonexistent-folder\\reference-curves.csv\": ";
#else
    const std::string missing = "\"/nonexistent-folder/reference-curves.csv\": ";
#endif
    EXPECT_EQ(data.problems[0],
              "reference-curves.csv cannot be read from " + missing + "the file does not exist");

    // A lookup that found nothing lists every place looked, each quoted and joined with "and".
    DataFileLookup nowhere;
    nowhere.looked = {"/a/reference-curves.csv", "/b/reference-curves.csv"};
    const MeasuredData notFound = ReadMeasuredData(nowhere, nowhere);
    ASSERT_EQ(notFound.problems.size(), 2u);
    EXPECT_EQ(notFound.problems[0], "reference-curves.csv was not found; it was looked for as "
                                    "\"/a/reference-curves.csv\" and \"/b/reference-curves.csv\"");
}

} // namespace
