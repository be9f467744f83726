// The plan as the tool writes it and as the window and the page read it.

#include "plan/plantexts.h"
#include "plan/saturatedliquid.h"
#include "support/undermark.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

PlanRun ExampleRun()
{
    PlanRun run;
    run.perPiece = 0.501;
    run.vesselVolume = 180;
    run.setPressure = 2;
    run.liquidDensity = *SaturatedLiquidDensity(Cryogen::Nitrogen, 2);
    return run;
}

PlanSettings Example()
{
    PlanSettings s;
    s.pieces = 1000;
    s.room = 300;
    return s;
}

std::string ValueOf(const std::vector<PlanLine>& lines, const std::string& caption)
{
    for (const PlanLine& line : lines)
        if (line.caption == caption)
            return line.value;
    return "(none)";
}

bool Has(const std::vector<std::string>& warnings, const std::string& text)
{
    return std::find(warnings.begin(), warnings.end(), text) != warnings.end();
}

TEST(PlanTexts, TheExampleReadsAsPublished)
{
    const UnderMark mark('.');
    const PlanFigures f = ComputePlan(ExampleRun(), Example());
    const auto lines = PlanLines(f, Cryogen::Nitrogen);
    EXPECT_EQ(ValueOf(lines, "The vessel holds"), "136.0");
    EXPECT_EQ(ValueOf(lines, "A full vessel lasts"), "2.2");
    EXPECT_EQ(ValueOf(lines, "Fresh air needed"), "2.5");
    EXPECT_EQ(ValueOf(lines, "Cryogen per piece"), "0.501");
    EXPECT_EQ(ValueOf(lines, "The room"), "not safe");
    EXPECT_EQ(ValueOf(lines, "Cost per week"), "(none)");
    const auto warnings = PlanWarnings(f, Example(), Cryogen::Nitrogen);
    EXPECT_TRUE(Has(warnings, "A full vessel lasts 2.2 working hours, less than one shift of 8 "
                              "h: the vessel is too small."));
    EXPECT_TRUE(Has(warnings, "Oxygen at the end of the day 5.0 %: under 18 % (danger)."));
    EXPECT_TRUE(Has(warnings, "Fresh air 0 room volumes an hour, less than the 2.5 needed."));
    EXPECT_EQ(warnings.size(), 3u);
}

TEST(PlanTexts, CommaMarkInFiguresAndWarnings)
{
    const UnderMark mark(',');
    PlanSettings s = Example();
    s.room = 4800;
    const PlanFigures f = ComputePlan(ExampleRun(), s);
    EXPECT_EQ(ValueOf(PlanLines(f, Cryogen::Nitrogen), "The vessel holds"), "136,0");
    EXPECT_TRUE(Has(PlanWarnings(f, s, Cryogen::Nitrogen),
                    "Oxygen at the end of the day 19,1 %: under 19,5 % (alarm)."));
}

TEST(PlanTexts, SpillLineLossesAndCO2)
{
    const UnderMark mark('.');
    PlanRun run = ExampleRun();
    run.cryogen = Cryogen::CO2;
    run.liquidDensity = *SaturatedLiquidDensity(Cryogen::CO2, 16);
    run.vesselVolume = 3000;
    run.perPiece = 0.35;
    PlanSettings s;
    s.pieces = 400;
    s.startLoss = 200;
    s.room = 800;
    s.vesselInRoom = true;
    s.airChanges = 50;
    const PlanFigures f = ComputePlan(run, s);
    const auto warnings = PlanWarnings(f, s, Cryogen::CO2);
    EXPECT_TRUE(Has(warnings, "Losses are 58.8 % of the cryogen, over a quarter."));
    EXPECT_EQ(warnings.back(), "If the vessel's content escaped: oxygen 0 %, CO2 100 %");
    EXPECT_EQ(ValueOf(PlanLines(f, Cryogen::CO2), "CO2 after an escape"), "100.0");
}

TEST(PlanTexts, CellsEveryDigitAndEmptyWhereNotHeld)
{
    const UnderMark mark('.');
    PlanSettings s = Example();
    s.price = 0.2;
    const auto cells = PlanCells(ComputePlan(ExampleRun(), s));
    ASSERT_EQ(kPlanColumns[0], "plan.note");
    EXPECT_EQ(cells[0], "");
    EXPECT_EQ(cells[1], "0.501");
    EXPECT_EQ(cells[2], "501");
    EXPECT_EQ(cells[5], "135.9828");
    EXPECT_EQ(cells[11], "504.0469824");
    EXPECT_EQ(cells[13].substr(0, 6), "4.9829");
    EXPECT_EQ(cells[14], "");  // plan.co2 is CO2's
    EXPECT_EQ(cells[16], "");  // no vessel in the room
    EXPECT_EQ(cells[18], "0"); // plan.safe
    EXPECT_EQ(PlanNoteCells("No cryogen per piece: the run stopped")[0],
              "No cryogen per piece: the run stopped");
}

} // namespace
