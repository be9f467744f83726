// Where each line of the report lands, read from a printer that records what
// it is told.

#include "recordingcanvas.h"
#include "reportfixtures.h"
#include "results/modprintresult.h"
#include "startup/maker.h"
#include "numbertext/numbertext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr double kOneTwipCm = 1.0 / 567.0;

RecordingCanvas Print(const ReportInput& input)
{
    RecordingCanvas canvas;
    modPrintResult report(canvas, input);
    report.PrintResults();
    return canvas;
}

enum Style { Plain, Bold, Underline, BoldUnderline };

struct Expected {
    const char* text;
    double x, y;
    Style style = Plain;
};

struct LayoutCase {
    const char* tag;
    std::function<void(ReportInput&)> change;
    std::vector<Expected> printed;
    std::vector<const char*> absent;
};

void PrintTo(const LayoutCase& layoutCase, std::ostream* os)
{
    *os << layoutCase.tag;
}

class ReportLayoutCases : public testing::TestWithParam<LayoutCase> {};

TEST_P(ReportLayoutCases, PrintsWhereAndHowTheLayoutSays)
{
    ReportInput input = EmptyReport();
    GetParam().change(input);
    const RecordingCanvas canvas = Print(input);

    for (const Expected& expected : GetParam().printed) {
        SCOPED_TRACE(testing::Message() << "text \"" << expected.text << "\"");
        bool found = false;
        for (const RecordingCanvas::Text& text : canvas.texts) {
            if (text.text != QString::fromUtf8(expected.text) ||
                std::abs(text.xCm - expected.x) > kOneTwipCm ||
                std::abs(text.yCm - expected.y) > kOneTwipCm)
                continue;
            found = true;
            EXPECT_EQ(text.bold, expected.style == Bold || expected.style == BoldUnderline);
            EXPECT_EQ(text.underline,
                      expected.style == Underline || expected.style == BoldUnderline);
        }
        EXPECT_TRUE(found) << "not printed at " << expected.x << ", " << expected.y;
    }
    for (const char* absent : GetParam().absent)
        EXPECT_FALSE(canvas.Find(QString::fromUtf8(absent))) << absent << " printed";
}

// Without customer data and with one product row the body starts at 5.5 cm:
// components 5.9, row 6.3, total 6.7, installation 11.1, position of vessel
// 13.1, consumption 13.9, residence 15.1.
const LayoutCase kCases[] = {
    {"all customer fields empty",
     [](ReportInput&) {},
     {{"Product Parameters", 2.0, 5.5, BoldUnderline}},
     {"Project Parameters", "Customer Data"}},
    {"only the country filled",
     [](ReportInput& in) { in.main.dfsLand = "Belgium"; },
     {{"Project Parameters", 2.0, 5.5, BoldUnderline},
      {"Customer Data", 2.0, 5.9},
      {"", 7.0, 5.9},
      {"", 7.0, 6.3},
      {" ", 7.0, 6.7},
      {"Belgium", 7.0, 7.1},
      {"Product Parameters", 2.0, 8.1, BoldUnderline}},
     {}},
    {"a name of blanks counts as filled",
     [](ReportInput& in) { in.main.dfsNaam = "  "; },
     {{"Project Parameters", 2.0, 5.5, BoldUnderline},
      {"  ", 7.0, 5.9},
      {"Product Parameters", 2.0, 8.1, BoldUnderline}},
     {}},
    {"postcode and city on one line",
     [](ReportInput& in) {
         in.main.dfsPostCode = "8470";
         in.main.dfsGemeente = "IJsdijk";
     },
     {{"8470 IJsdijk", 7.0, 6.7}},
     {}},
    {"product row 1 empty still prints",
     [](ReportInput&) {},
     {{"Components", 3.0, 5.9, Underline},
      {"Factor(%)", 18.5, 5.9, Underline},
      {"", 3.0, 6.3},
      {"", 18.5, 6.3},
      {"Total Percentage", 3.0, 6.7, Bold},
      {"100", 18.5, 6.7, Bold}},
     {}},
    {"row 3 empty and row 4 filled leave no gap",
     [](ReportInput& in) {
         in.main.dfsProd = {"Steel", "Copper", "", "Brass"};
         in.main.dfnFactor = {"30", "30", "", "40"};
     },
     {{"Steel", 3.0, 6.3},
      {"Copper", 3.0, 6.7},
      {"Brass", 3.0, 7.1},
      {"40", 18.5, 7.1},
      {"Total Percentage", 3.0, 7.5, Bold}},
     {}},
    {"a factor without a name does not print",
     [](ReportInput& in) {
         in.main.dfsProd = {"Steel", "", "Copper"};
         in.main.dfnFactor = {"50", "17", "50"};
     },
     {{"Copper", 3.0, 6.7}, {"Total Percentage", 3.0, 7.1, Bold}},
     {"17"}},
    {"a name with an empty factor prints an empty factor",
     [](ReportInput& in) {
         in.main.dfsProd = {"Steel", "Copper"};
         in.main.dfnFactor = {"50", ""};
     },
     {{"Copper", 3.0, 6.7}, {"", 18.5, 6.7}},
     {}},
    {"the total is 100 whatever the factors",
     [](ReportInput& in) {
         in.main.dfsProd = {"Steel", "Copper"};
         in.main.dfnFactor = {"10", "20"};
         in.main.dfnFactor_sum = "30";
     },
     {{"100", 18.5, 7.1, Bold}},
     {"30"}},
    {"liquid nitrogen",
     [](ReportInput& in) { in.results.dfnNitrogen = "2.61"; },
     {{"Liquid Nitrogen", 7.0, 11.9},
      {"Nitrogen Consumption", 2.0, 13.9, BoldUnderline},
      {"Nitrogen Consumption", 3.0, 14.3},
      {"2.61 kg LIN / piece", 7.0, 14.3},
      {"Residence Time", 2.0, 15.1, BoldUnderline}},
     {"CO2 Consumption", "Liquid CO2"}},
    {"liquid CO2",
     [](ReportInput& in) {
         in.main.rbLIN = false;
         in.main.rbCO2 = true;
         in.results.dfnCO2 = "3.4";
     },
     {{"Liquid CO2", 7.0, 11.9},
      {"CO2 Consumption", 2.0, 13.9, BoldUnderline},
      {"CO2 Consumption", 3.0, 14.3},
      {"3.4 kg CO2 / piece", 7.0, 14.3},
      {"Residence Time", 2.0, 15.1, BoldUnderline}},
     {"Nitrogen Consumption", "Liquid Nitrogen"}},
    {"neither gas selected",
     [](ReportInput& in) {
         in.main.rbLIN = false;
         in.main.rbCO2 = false;
     },
     {{"Liquid CO2", 7.0, 11.9},
      {"Position of Vessel", 3.0, 13.1},
      {"Residence Time", 2.0, 13.9, BoldUnderline}},
     {"Nitrogen Consumption", "CO2 Consumption"}},
    {"both gases selected print both sections",
     [](ReportInput& in) { in.main.rbCO2 = true; },
     {{"Liquid Nitrogen", 7.0, 11.9},
      {"Nitrogen Consumption", 2.0, 13.9, BoldUnderline},
      {"CO2 Consumption", 2.0, 15.1, BoldUnderline},
      {"Residence Time", 2.0, 16.3, BoldUnderline}},
     {}},
    {"horizontal vessel",
     [](ReportInput& in) {
         in.main.rbHorizontal = true;
         in.main.rbVertical = false;
     },
     {{"Horizontal", 7.0, 13.1}},
     {"Vertical"}},
    {"neither position selected prints vertical",
     [](ReportInput& in) {
         in.main.rbHorizontal = false;
         in.main.rbVertical = false;
     },
     {{"Vertical", 7.0, 13.1}},
     {"Horizontal"}},
    {"batch freezer",
     [](ReportInput& in) { in.main.cmbType = 1; },
     {{"Type of Cooling", 3.0, 11.5}, {"Batch Freezer", 7.0, 11.5}},
     {"Immersion Bath"}},
    {"no cooling type chosen prints an empty text",
     [](ReportInput& in) { in.main.cmbType = -1; },
     {{"", 7.0, 11.5}},
     {"Immersion Bath", "Batch Freezer"}},
    {"residence time run together",
     [](ReportInput& in) {
         in.results.dfnResidence = "125";
         in.results.dfnResMin = "2";
         in.results.dfnResSec = "5";
     },
     {{"Residence Time", 3.0, 15.5}, {"125sec   or    2min 5sec", 7.0, 15.5}},
     {}},
    {"empty results print their units alone",
     [](ReportInput&) {},
     {{"Starting Dimension", 3.0, 7.5},
      {" mm", 7.0, 7.5},
      {"Final Dimension", 3.0, 7.9},
      {" mm", 7.0, 7.9},
      {"Starting Temperature", 3.0, 8.7},
      {" °C", 7.0, 8.7},
      {"Final Temperature", 3.0, 9.1},
      {" °C", 7.0, 9.1},
      {"Weight", 3.0, 9.9},
      {" kg", 7.0, 9.9},
      {"Specific Heat", 3.0, 10.3},
      {" kJ", 7.0, 10.3},
      {" bar", 7.0, 12.3},
      {" litre", 7.0, 12.7},
      {" kg LIN / piece", 7.0, 14.3},
      {"sec   or    min sec", 7.0, 15.5}},
     {}},
    {"a weight that is no number prints an empty value and the rest prints",
     [](ReportInput& in) {
         in.main.dfnWeight = "heavy";
         in.results.dfnHeat = "512.3";
     },
     {{" kg", 7.0, 9.9}, {"512.3 kJ", 7.0, 10.3}, {"Disclaimer", 4.5, 17.1, Bold}},
     {}},
    {"results print as they stand",
     [](ReportInput& in) {
         in.results.dfnStartDimension = "120.05";
         in.results.dfnShrink = "119.812";
         in.results.dfnStartTemp = "20";
         in.results.dfnTempDiff = "-196";
         in.results.dfnHeat = "512.3";
         in.main.dfnPressure = "3";
         in.main.dfnVolume = "1000";
     },
     {{"120.05 mm", 7.0, 7.5},
      {"119.812 mm", 7.0, 7.9},
      {"20 °C", 7.0, 8.7},
      {"-196 °C", 7.0, 9.1},
      {"512.3 kJ", 7.0, 10.3},
      {"3 bar", 7.0, 12.3},
      {"1000 litre", 7.0, 12.7}},
     {}},
};

INSTANTIATE_TEST_SUITE_P(EdgeCases, ReportLayoutCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LayoutCase>& info) {
                             std::string name = info.param.tag;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(ReportLayout, FullestPageExtent)
{
    const RecordingCanvas canvas = Print(FullestReport());
    const struct {
        const char* text;
        double y;
    } tops[] = {
        {"Project Parameters", 5.5}, {"Customer Data", 5.9},       {"Machinefabriek Noord", 5.9},
        {"Product Parameters", 8.1}, {"Steel C45", 8.9},           {"Stainless 304", 11.7},
        {"Total Percentage", 12.1},  {"Starting Dimension", 12.9}, {"Specific Heat", 15.7},
        {"Installation", 16.5},      {"Position of Vessel", 18.5}, {"Disclaimer", 22.5},
    };
    for (const auto& top : tops) {
        const auto printed = canvas.Find(top.text);
        ASSERT_TRUE(printed) << top.text;
        EXPECT_NEAR(printed->yCm, top.y, kOneTwipCm) << top.text;
    }
    EXPECT_NEAR(canvas.Find("Belgium", 1)->yCm, 7.1, kOneTwipCm);
    EXPECT_NEAR(canvas.Find("Nitrogen Consumption")->yCm, 19.3, kOneTwipCm);
    EXPECT_NEAR(canvas.Find("Residence Time")->yCm, 20.5, kOneTwipCm);
    EXPECT_NEAR(canvas.Find("Residence Time", 1)->yCm, 20.9, kOneTwipCm);
    EXPECT_NEAR(canvas.texts.back().yCm, 26.9, kOneTwipCm);
    EXPECT_EQ(canvas.texts.back().text, DisclaimerLines().back());
}

// Texts too wide for their place are cut, never wrapped: each keeps its line
// and column, and ends inside its column and the printable area.
TEST(ReportLayout, OverLongTextsAreCutToTheirColumn)
{
    ReportInput input = FullestReport();
    input.main.dfsNaam = std::string(137, 'N');
    input.main.dfsProd[1] = std::string(120, 'P');
    input.main.dfsLand = std::string(90, 'L');
    RecordingCanvas canvas;
    canvas.twipsPerCharacter = 100;
    canvas.printableWidthTwips = 11906;
    modPrintResult(canvas, input).PrintResults();

    const auto right = [&](const RecordingCanvas::Text& text) {
        return text.xCm * 567.0 + text.text.size() * canvas.twipsPerCharacter;
    };
    for (const RecordingCanvas::Text& text : canvas.texts)
        EXPECT_LE(right(text), canvas.printableWidthTwips) << text.text.toStdString();

    const QChar ellipsis(0x2026);
    const struct {
        char letter;
        double y;
        double rightCm;
    } cut[] = {{'N', 5.9, (11906 - 500) / 567.0},
               {'L', 7.1, (11906 - 500) / 567.0},
               {'P', 9.3, 18.5}};
    for (const auto& line : cut) {
        SCOPED_TRACE(line.letter);
        auto printed = std::find_if(canvas.texts.begin(), canvas.texts.end(), [&](const auto& t) {
            return t.text.startsWith(QString(line.letter).repeated(3));
        });
        ASSERT_NE(printed, canvas.texts.end());
        EXPECT_TRUE(printed->text.endsWith(ellipsis)) << printed->text.toStdString();
        EXPECT_NEAR(printed->yCm, line.y, kOneTwipCm);
        EXPECT_LT(right(*printed), line.rightCm * 567.0);
        // Cut to the room there is, not shorter.
        EXPECT_GT(right(*printed), line.rightCm * 567.0 - 600);
    }
    // The factor beside a cut name still stands in its own column.
    EXPECT_NEAR(canvas.Find("12.5", 1)->xCm, 18.5, kOneTwipCm);
    EXPECT_NEAR(canvas.Find("12.5", 1)->yCm, 9.3, kOneTwipCm);
    // Texts that fit are left whole.
    EXPECT_TRUE(canvas.Find("Havenstraat 12"));
    EXPECT_TRUE(canvas.Find("Steel C45"));
    EXPECT_TRUE(canvas.Find(DisclaimerLines().at(3)));
}

// What the user wrote ends at the report's right margin: the sheet's edge
// less the logo's margin, or the printable area's edge where that is nearer.
// The report's own texts keep to the printable area alone.
TEST(ReportLayout, FieldTextsEndAtTheReportsRightMargin)
{
    struct Sheet {
        const char* name;
        double printableWidth;
        double sheetRight;
    };
    for (const Sheet sheet : {Sheet{"whole sheet", 11906, 11906},
                              Sheet{"printer margins of 240 twips", 11426, 11666},
                              Sheet{"wide printer margins", 11000, 11406}}) {
        SCOPED_TRACE(sheet.name);
        ReportInput input = FullestReport();
        input.main.dfsNaam = std::string(137, 'N');
        input.main.dfnPressure = std::string(100, '2');
        input.main.dfnFactor[0] = std::string(40, '1');
        RecordingCanvas canvas;
        canvas.twipsPerCharacter = 100;
        canvas.printableWidthTwips = sheet.printableWidth;
        canvas.sheetRightTwips = sheet.sheetRight;
        modPrintResult(canvas, input).PrintResults();
        const double margin = std::min(sheet.printableWidth, sheet.sheetRight - 500);
        for (const char letter : {'N', '2', '1'}) {
            auto printed =
                std::find_if(canvas.texts.begin(), canvas.texts.end(), [&](const auto& t) {
                    return t.text.startsWith(QString(letter).repeated(3));
                });
            ASSERT_NE(printed, canvas.texts.end()) << letter;
            const double right = printed->xCm * 567.0 + printed->text.size() * 100;
            EXPECT_LE(right, margin) << letter;
            EXPECT_GT(right, margin - 200) << letter;
        }
    }
}

TEST(ReportLayout, SmallestPageEndsAt21_5)
{
    const RecordingCanvas canvas = Print(EmptyReport());
    EXPECT_NEAR(canvas.texts.back().yCm, 21.5, kOneTwipCm);
}

TEST(ReportLayout, HeaderLinesLogoAndFont)
{
    ReportInput input = EmptyReport();
    input.logoBoxTwips = QSizeF(2295, 2295);
    const RecordingCanvas canvas = Print(input);

    ASSERT_EQ(canvas.pictures.size(), 1u);
    EXPECT_EQ(canvas.pictures[0], QRectF(500, 500, 1721.25, 1721.25));

    const QString lines[] = {
        Maker::Name,
        Maker::Street,
        Maker::PostcodeCity,
        Maker::Country,
        QString("Tel. ") + Maker::Telephone,
        QString("Fax ") + Maker::Fax,
        QString("Email ") + Maker::Email,
    };
    const double tops[] = {0.868, 1.268, 1.668, 2.068, 2.868, 3.268, 3.668};
    ASSERT_GE(canvas.texts.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(canvas.texts[i].text, lines[i]);
        EXPECT_NEAR(canvas.texts[i].xCm, 4.5, kOneTwipCm);
        EXPECT_NEAR(canvas.texts[i].yCm, tops[i], 0.001);
        EXPECT_EQ(canvas.texts[i].bold, i == 0);
    }
    // 500 / 576 cm is 492.19 twips, rounded to 492.
    EXPECT_DOUBLE_EQ(canvas.texts[0].yCm * 567.0, 492.0);

    for (const RecordingCanvas::Text& text : canvas.texts) {
        EXPECT_EQ(text.fontName, "Tahoma");
        EXPECT_EQ(text.points, 10);
    }
}

TEST(ReportLayout, LogoFollowsTheBoxSize)
{
    ReportInput input = EmptyReport();
    input.logoBoxTwips = QSizeF(1500, 900);
    const RecordingCanvas canvas = Print(input);
    ASSERT_EQ(canvas.pictures.size(), 1u);
    EXPECT_EQ(canvas.pictures[0], QRectF(500, 500, 1125, 675));
}

TEST(ReportLayout, DisclaimerIsElevenSingleLines)
{
    const QStringList lines = DisclaimerLines();
    ASSERT_EQ(lines.size(), 11);
    for (const QString& line : lines) {
        EXPECT_FALSE(line.contains('\n'));
        EXPECT_LE(line.size(), 86) << line.toStdString();
    }
    EXPECT_TRUE(lines.last().contains(Maker::Street));
    EXPECT_TRUE(lines.last().contains(Maker::Country));

    const RecordingCanvas canvas = Print(EmptyReport());
    const auto heading = canvas.Find("Disclaimer");
    ASSERT_TRUE(heading);
    EXPECT_TRUE(heading->bold);
    for (int i = 0; i < 11; ++i) {
        const auto printed = canvas.Find(lines[i]);
        ASSERT_TRUE(printed) << i;
        EXPECT_NEAR(printed->xCm, 4.5, kOneTwipCm);
        EXPECT_NEAR(printed->yCm, heading->yCm + 0.4 * (i + 1), kOneTwipCm);
        EXPECT_FALSE(printed->bold);
    }
}

TEST(ReportLayout, EveryReportStartsAfresh)
{
    RecordingCanvas canvas;
    const ReportInput input = FullestReport();
    modPrintResult report(canvas, input);
    report.PrintResults();
    const std::size_t firstPage = canvas.texts.size();
    report.PrintResults();
    ASSERT_EQ(canvas.texts.size(), 2 * firstPage);
    for (std::size_t i = 0; i < firstPage; ++i) {
        EXPECT_EQ(canvas.texts[i].yCm, canvas.texts[firstPage + i].yCm);
        EXPECT_EQ(canvas.texts[i].bold, canvas.texts[firstPage + i].bold);
    }
}

struct WeightCase {
    char mark;
    const char* grams;
    const char* kilograms;
};

class WeightLine : public testing::TestWithParam<WeightCase> {
protected:
    void TearDown() override { SetDecimalSeparator('.'); }
};

TEST_P(WeightLine, PrintsKilogramsToThreeDecimals)
{
    SetDecimalSeparator(GetParam().mark);
    ReportInput input = EmptyReport();
    input.main.dfnWeight = GetParam().grams;
    const RecordingCanvas canvas = Print(input);
    const auto weight = canvas.Find(QString::fromUtf8(GetParam().kilograms) + " kg");
    ASSERT_TRUE(weight);
    EXPECT_NEAR(weight->xCm, 7.0, kOneTwipCm);
    EXPECT_NEAR(weight->yCm, canvas.Find("Weight")->yCm, kOneTwipCm);
}

INSTANTIATE_TEST_SUITE_P(
    BothMarks, WeightLine,
    testing::Values(WeightCase{'.', "2500", "2.5"}, WeightCase{'.', "1234", "1.234"},
                    WeightCase{'.', "12", "0.012"}, WeightCase{'.', "0.4", "0"},
                    WeightCase{'.', "2.5", "0.002"}, WeightCase{'.', "3.5", "0.004"},
                    WeightCase{'.', "-1500", "-1.5"}, WeightCase{',', "2500", "2,5"},
                    WeightCase{',', "1234", "1,234"}, WeightCase{',', "12", "0,012"},
                    WeightCase{',', "0,4", "0"}, WeightCase{'.', "", ""}, WeightCase{'.', "-", ""},
                    WeightCase{'.', "12 kg", ""}, WeightCase{',', "abc", ""}));

} // namespace

// A job's fit prints in the band between the header and the body: its line,
// then each model's words in bold; nothing of the Parts moves.
TEST(ReportLayout, FitInTheBandBelowTheHeader)
{
    ReportInput input = FullestReport();
    input.fitLine = "Ø50 H7/s6 · interference 0.018 to 0.059 mm · joining clearance 0.050 mm";
    input.joiningWords = {"Will not go in: this installation does not reach the -205 °C needed.",
                          "Measured data: will not go in: 49.950 mm is not reached above -196 °C."};
    const RecordingCanvas withFit = Print(input);
    const RecordingCanvas without = Print(FullestReport());

    const auto line = withFit.Find(QString::fromStdString(input.fitLine));
    ASSERT_TRUE(line);
    EXPECT_NEAR(line->xCm, 2.0, kOneTwipCm);
    EXPECT_NEAR(line->yCm, 4.2, kOneTwipCm);
    EXPECT_FALSE(line->bold);
    for (std::size_t i = 0; i < input.joiningWords.size(); ++i) {
        const auto words = withFit.Find(QString::fromStdString(input.joiningWords[i]));
        ASSERT_TRUE(words) << i;
        EXPECT_NEAR(words->yCm, 4.6 + 0.4 * static_cast<double>(i), kOneTwipCm);
        EXPECT_TRUE(words->bold);
        EXPECT_FALSE(words->underline);
    }
    // Below the header's last line and the logo, above the body.
    EXPECT_GT(line->yCm, withFit.Find(QString("Email ") + Maker::Email)->yCm + 0.4);
    EXPECT_GT(line->yCm * 567.0, withFit.pictures.front().bottom());
    EXPECT_LT(withFit.Find(QString::fromStdString(input.joiningWords[1]))->yCm + 0.4, 5.5);

    // Everything else lands exactly as without a fit.
    ASSERT_EQ(withFit.texts.size(), without.texts.size() + 3);
    for (std::size_t i = 0; i < without.texts.size(); ++i) {
        const auto& a = without.texts[i];
        const auto& b = withFit.texts[i < 7 ? i : i + 3];
        EXPECT_EQ(a.text, b.text);
        EXPECT_EQ(a.xCm, b.xCm) << a.text.toStdString();
        EXPECT_EQ(a.yCm, b.yCm) << a.text.toStdString();
        EXPECT_EQ(a.bold, b.bold) << a.text.toStdString();
    }
}
