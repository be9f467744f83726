/*
 * Checks how the mix averages step weighs each named product row by its share to give the mix's
 * shrinkage coefficient and heat content, which the run then offers through Mix(). MixOf runs only
 * CalculateMixAverages, on a fresh run over a copy of the fields. The tests fix the reading rules:
 * shares are not normalised, rows without a name are skipped, shares and heat contents are read
 * with either decimal mark, and a bad row in a counted row stops the whole run before any result
 * is written.
 */
#include "enginecases.h"

#include "engine/calculation.h"
#include "engine/steps.h"

#include <gtest/gtest.h>

namespace {

// main is taken by value, so a caller can pass a temporary example and its own fields are never
// rewritten.
MixAverages MixOf(MainFieldSet main)
{
    ResultFieldSet results = ResultFieldSet::AfterLoad(false);
    CalculationRun run(main, results);
    CalculateMixAverages(run);
    return run.Mix();
}

TEST(MixAverages, WeighsEachRowByItsShare)
{
    UnderMark mark('.');
    const MixAverages mix = MixOf(WorkedExample());
    // (60 × 11.5 + 40 × 23) / 100 / 1000 = 0.0161, and (60 × 0.46 + 40 × 0.9) / 100 = 0.636. Only
    // the coefficient is also divided by 1000.
    EXPECT_DOUBLE_EQ(mix.nKrimpMix, 0.0161);
    EXPECT_DOUBLE_EQ(mix.nWarmteInhoudMix, 0.636);
}

TEST(MixAverages, SingleRowGivesTheMaterialsValues)
{
    UnderMark mark('.');
    MainFieldSet main = WorkedExample();
    SingleMaterial(main, "16.5", "0.385");
    const MixAverages mix = MixOf(main);
    EXPECT_DOUBLE_EQ(mix.nKrimpMix, 0.0165);
    EXPECT_DOUBLE_EQ(mix.nWarmteInhoudMix, 0.385);
}

TEST(MixAverages, SharesAreNotNormalised)
{
    UnderMark mark('.');
    MainFieldSet main = WorkedExample();
    main.dfnFactor = {"0", "0", "0", "0", "0", "0", "0", "0"};
    // With every share zero the mix is zero, with no division error, since the share total is
    // never divided out.
    EXPECT_EQ(MixOf(main).nKrimpMix, 0.0);
    EXPECT_EQ(MixOf(main).nWarmteInhoudMix, 0.0);

    // Three rows of 33.33 total 99.99, and the mix follows the total.
    SingleMaterial(main, "10", "1");
    main.dfnFactor[0] = "33.33";
    main.dfnFactor[1] = "33.33";
    main.dfnKrimp[1] = "10";
    main.dfnFactor[2] = "33.33";
    main.dfnKrimp[2] = "10";
    main.dfsProd[2] = "Copper";
    // 3 × 33.33 × 10 / 100 / 1000 = 0.009999, not the 0.01 that a normalised mix would give.
    EXPECT_DOUBLE_EQ(MixOf(main).nKrimpMix, 0.009999);
}

TEST(MixAverages, ReadsTheRowsUnderTheLocaleMark)
{
    // The rows hold what the materials reader wrote: the locale's mark.
    UnderMark mark(',');
    MainFieldSet main = WorkedExample();
    main.dfnKrimp = {"11,5", "23", "0", "0", "0", "0", "0", "0"};
    main.dfnWarmte = {"0,46", "0,9", "0", "0", "0", "0", "0", "0"};
    const MixAverages mix = MixOf(main);
    EXPECT_DOUBLE_EQ(mix.nKrimpMix, 0.0161);
    EXPECT_DOUBLE_EQ(mix.nWarmteInhoudMix, 0.636);
}

// The total of the shares reads them with either mark; the mix must read
// them the same way, or a share typed 50.5 under a comma locale would weigh
// ten times too much while the total shows 100.
TEST(MixAverages, ReadsSharesWithEitherMarkAsTheTotalDoes)
{
    for (const char mark : {',', '.'}) {
        UnderMark under(mark);
        MainFieldSet main = WorkedExample();
        main.dfnFactor = {"50.5", "49,5", "0", "0", "0", "0", "0", "0"};
        main.dfnKrimp = {"10", "20", "0", "0", "0", "0", "0", "0"};
        main.dfnWarmte = {"0.5", "1,5", "0", "0", "0", "0", "0", "0"};
        const MixAverages mix = MixOf(main);
        EXPECT_DOUBLE_EQ(mix.nKrimpMix, (50.5 * 10 + 49.5 * 20) / 100 / 1000) << mark;
        EXPECT_DOUBLE_EQ(mix.nWarmteInhoudMix, (50.5 * 0.5 + 49.5 * 1.5) / 100) << mark;
        // The rows keep the texts the user typed.
        EXPECT_EQ(main.dfnFactor[0], "50.5");
    }
}

TEST(KrimpAt, ChangesByAFiftiethOfAPercentPerKelvin)
{
    MixAverages mix;
    mix.nKrimpMix = 0.0161;
    // The expected values follow nKrimpMix × (1 + 0.0005 × (T - 20)). At -196 °C the factor is 1 -
    // 0.108 = 0.892, giving 0.0143612. 200 K below or above 20 °C gives 0.9 or 1.1.
    EXPECT_DOUBLE_EQ(mix.KrimpAt(20).Value(), 0.0161);
    EXPECT_DOUBLE_EQ(mix.KrimpAt(-196).Value(), 0.0143612);
    EXPECT_DOUBLE_EQ(mix.KrimpAt(-180).Value(), 0.9 * 0.0161);
    EXPECT_DOUBLE_EQ(mix.KrimpAt(220).Value(), 1.1 * 0.0161);
}

// The total of the shares counts the named rows only; the mix must count
// the same ones, or a cleared name would leave its material in the run unseen.
TEST(MixAverages, RowsWithoutANameTakeNoPart)
{
    UnderMark mark('.');
    for (const char* name : {"", " ", "  \t "}) {
        MainFieldSet main = WorkedExample();
        // Row 1 alone holds share 100. Row 2 gets a blank name but a share of 50 and its own
        // values, and the mix must still equal row 1's values.
        SingleMaterial(main, "11.5", "0.46");
        main.dfsProd[1] = name;
        main.dfnFactor[1] = "50";
        main.dfnKrimp[1] = "23";
        main.dfnWarmte[1] = "0.9";
        main.dfnFactor[7] = "half"; // unread: row 8 has no name
        const MixAverages mix = MixOf(main);
        EXPECT_DOUBLE_EQ(mix.nKrimpMix, 0.0115) << '"' << name << '"';
        EXPECT_DOUBLE_EQ(mix.nWarmteInhoudMix, 0.46) << '"' << name << '"';
    }
}

TEST(IsCountedProductRow, NeedsMoreThanBlanks)
{
    MainFieldSet main;
    main.dfsProd = {"Steel", "", " ", "\t", " x ", "0", "  ", "Aluminium"};
    // A name counts when it holds any character other than a blank, "0" included. Spaces or a tab
    // alone do not count, and indices outside 0 to 7 are never counted.
    const bool counted[] = {true, false, false, false, true, true, false, true};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(IsCountedProductRow(main, i), counted[i]) << "row " << i + 1;
    EXPECT_FALSE(IsCountedProductRow(main, -1));
    EXPECT_FALSE(IsCountedProductRow(main, 8));
}

struct BadRow {
    const char* name;
    int row;
    const char* field;
    const char* text;
    const char* message;
};

class MixAveragesError : public testing::TestWithParam<BadRow> {};

// Nothing is written before the averages are known.
TEST_P(MixAveragesError, StopsTheRunBeforeAnyResult)
{
    UnderMark mark('.');
    const BadRow& c = GetParam();
    MainFieldSet main = ShrinkageExample();
    // The reference chooses which cell to spoil from the field name in the case, with rows counted
    // from 1.
    std::string& text = std::string_view(c.field) == "dfnFactor"  ? main.dfnFactor[c.row - 1]
                        : std::string_view(c.field) == "dfnKrimp" ? main.dfnKrimp[c.row - 1]
                                                                  : main.dfnWarmte[c.row - 1];
    text = c.text;
    // Rows 3 and 8 have no name in the example. A name is given so the row is counted, because an
    // unnamed row is not read and could raise no error.
    if (main.dfsProd[c.row - 1].empty())
        main.dfsProd[c.row - 1] = "Brass";
    ResultFieldSet results = ResultFieldSet::AfterLoad(false);
    const auto error = RunCalculation(main, results);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->step, "Mix Averages");
    EXPECT_EQ(error->fieldName, c.field + std::to_string(c.row));
    EXPECT_EQ(error->text, c.text);
    EXPECT_EQ(error->message, c.message);
    // Empty result fields and the unchanged inlet text show that the run stopped at its first
    // step.
    EXPECT_EQ(results.dfnStartDimension, "");
    EXPECT_EQ(results.dfnHeat, "");
    EXPECT_EQ(main.dfnTempIn, "20");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MixAveragesError,
    testing::Values(
        BadRow{"EmptyFactor", 2, "dfnFactor", "", "Mix Averages: \"% of product row 2\" is empty"},
        BadRow{"WordAsFactor", 8, "dfnFactor", "half",
               "Mix Averages: \"% of product row 8\" is no number: \"half\""},
        BadRow{"LoneMinusCoefficient", 1, "dfnKrimp", "-",
               "Mix Averages: \"Shrinkage coefficient of product row 1\" is no number: \"-\""},
        BadRow{"EmptyHeatContent", 3, "dfnWarmte", "",
               "Mix Averages: \"Heat content of product row 3\" is empty"}),
    [](const testing::TestParamInfo<BadRow>& info) { return info.param.name; });

} // namespace
