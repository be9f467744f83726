/*
 * Checks that the shipped materials list survives scrambling and reading unchanged, and that
 * faulty lists are refused with a message naming the line. The fixture reads the file named by
 * CS_MATERIALS_LIST, scrambles it with seed 7 and asserts that no problems arose. Each fixture
 * test then reads the scrambled text into a fresh heap MaterialTable and checks the values, the
 * seed behaviour or the byte format. Parameterised cases pair a faulty list with the first problem
 * ScrambleMaterialsList must report, and require that a refused list yields no contents and zero
 * materials.
 */
#include "materials/materialslist.h"

#include "materials/materialsfile.h"

#include "support/undermark.h"

#include <gtest/gtest.h>

#include <ostream>

#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

namespace {

// Built once from kMaterialsListHeader so that cases can put it in front of their rows and
// expected messages can quote it.
const std::string kHeader(kMaterialsListHeader);

std::string ShippedList()
{
    // Binary mode keeps CR LF line ends and any byte order mark as they are in the file; a file
    // that does not open gives an empty string, which SetUp's ASSERT_FALSE reports.
    std::ifstream file(CS_MATERIALS_LIST, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class ShippedListTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_list = ShippedList();
        ASSERT_FALSE(m_list.empty());
        m_scrambled = ScrambleMaterialsList(m_list, 7);
        // The streamed problems.front() is only evaluated when the assertion fails, that is when
        // problems holds at least one entry.
        ASSERT_TRUE(m_scrambled.problems.empty()) << m_scrambled.problems.front();
    }

    std::string m_list;
    ScrambledList m_scrambled;
    // Held through unique_ptr, so the table with its kRowCount rows per column lives on the heap
    // rather than inside the fixture object.
    std::unique_ptr<MaterialTable> m_table = std::make_unique<MaterialTable>();
};

TEST_F(ShippedListTest, ComesBackThroughScramblingAndReading)
{
    UnderMark mark('.');
    // Reading under '.' must report a clean read with one line per scrambled material, and writing
    // the table back must give the original list byte for byte.
    const MaterialsReadReport report = ReadMaterialsText(m_scrambled.sContents, *m_table);
    EXPECT_TRUE(report.IsClean());
    EXPECT_EQ(report.nLinesRead, m_scrambled.nMaterials);
    EXPECT_EQ(MaterialsListText(*m_table), m_list);
}

// The engine takes µm/(m·K), kg/m³ and kJ/(kg·K); a value in other units
// (1/K, g/cm³, J/(kg·K)) falls outside these bounds.
TEST_F(ShippedListTest, HoldsRealMaterialsInTheEnginesUnits)
{
    // The values must still fall inside the bounds when read under ',', so the scrambled text does
    // not depend on the run's decimal mark.
    UnderMark mark(',');
    ReadMaterialsText(m_scrambled.sContents, *m_table);
    EXPECT_GE(m_table->AantalItems, 40);
    std::set<std::string> types;
    for (int row = 0; row < m_table->AantalItems; ++row) {
        // The columns are indexed by std::size_t while AantalItems is an int, hence the cast.
        const auto r = static_cast<std::size_t>(row);
        types.insert(m_table->Aard[r]);
        EXPECT_FALSE(m_table->Bestanddeel[r].empty()) << row;
        EXPECT_GT(m_table->Krimp[r], 0.5) << m_table->Bestanddeel[r];
        EXPECT_LT(m_table->Krimp[r], 30) << m_table->Bestanddeel[r];
        EXPECT_GT(m_table->Densiteit[r], 1500) << m_table->Bestanddeel[r];
        EXPECT_LT(m_table->Densiteit[r], 20000) << m_table->Bestanddeel[r];
        EXPECT_GT(m_table->WarmteInhoud[r], 0.1) << m_table->Bestanddeel[r];
        EXPECT_LT(m_table->WarmteInhoud[r], 1.2) << m_table->Bestanddeel[r];
    }
    // Distinct Aard values are collected in the set, so its size is the number of types the list
    // uses.
    EXPECT_LE(static_cast<int>(types.size()), kMostMaterialTypes);
}

TEST_F(ShippedListTest, OneSeedAlwaysGivesTheSameFile)
{
    // Scrambling is deterministic: seed 7 again gives the same bytes, while seed 8 gives other
    // bytes that still read back to the very same list.
    EXPECT_EQ(ScrambleMaterialsList(m_list, 7).sContents, m_scrambled.sContents);
    const ScrambledList other = ScrambleMaterialsList(m_list, 8);
    EXPECT_NE(other.sContents, m_scrambled.sContents);
    ReadMaterialsText(other.sContents, *m_table);
    EXPECT_EQ(MaterialsListText(*m_table), m_list);
}

TEST_F(ShippedListTest, KeysArePrintableAndLinesEndInCrLf)
{
    std::size_t lines = 0;
    // Every CR must be followed by LF and counts as one line; every other byte must lie between
    // '!' and '~', so the scrambled text holds no spaces, tabs or bytes above 126.
    for (std::size_t i = 0; i < m_scrambled.sContents.size(); ++i) {
        const char c = m_scrambled.sContents[i];
        if (c == '\r') {
            ASSERT_EQ(m_scrambled.sContents[i + 1], '\n');
            ++lines;
            // Steps past the LF that was just checked, so it is not tested as a printable byte.
            ++i;
        } else {
            ASSERT_TRUE(c >= '!' && c <= '~') << "byte " << i;
        }
    }
    // The count of CR LF pairs equals nMaterials, so the output holds exactly one line per
    // material and no other line.
    EXPECT_EQ(lines, static_cast<std::size_t>(m_scrambled.nMaterials));
}

TEST(ScrambleMaterialsList, PassesOverBlankLinesAndTakesCrLfAndAByteOrderMark)
{
    UnderMark mark('.');
    // One list holds a byte order mark, CR LF ends, an empty line, a line of blanks and a comma
    // decimal "4,5"; only the two rows count, and the 4,5 reads as 4.5 under '.'.
    const ScrambledList scrambled = ScrambleMaterialsList(
        "\xEF\xBB\xBF" + kHeader + "\r\nT;S;C;Fé;1;2;3\r\n\r\n  \r\nU;S;C;P;4,5;6;7\r\n", 1);
    ASSERT_TRUE(scrambled.problems.empty()) << scrambled.problems.front();
    EXPECT_EQ(scrambled.nMaterials, 2);
    const auto table = std::make_unique<MaterialTable>();
    ReadMaterialsText(scrambled.sContents, *table);
    // The UTF-8 "é" of the input is stored as the single code page 1252 byte, not as two bytes.
    EXPECT_EQ(table->Bestanddeel[0], "F\xE9");
    EXPECT_DOUBLE_EQ(table->Krimp[1], 4.5);
}

// A faulty list, the first problem it must cause, and a label used in test names and failure
// messages.
struct ProblemCase {
    const char* what;
    std::string list;
    std::string problem;
};

// Names the case in test lists and failure messages.
void PrintTo(const ProblemCase& c, std::ostream* out)
{
    *out << c.what;
}

class ScrambleProblemTest : public testing::TestWithParam<ProblemCase> {};

TEST_P(ScrambleProblemTest, RefusesTheListNamingTheLine)
{
    const ProblemCase& c = GetParam();
    const ScrambledList scrambled = ScrambleMaterialsList(c.list, 1);
    ASSERT_FALSE(scrambled.problems.empty()) << c.what;
    // Only the first problem is compared, so a case need not know what further problems the list
    // causes.
    EXPECT_EQ(scrambled.problems.front(), c.problem) << c.what;
    EXPECT_EQ(scrambled.sContents, "") << c.what;
    EXPECT_EQ(scrambled.nMaterials, 0) << c.what;
}

// Twelve rows with the types T1 to T12, one type more than the type list holds.
std::string TwelveTypes()
{
    std::string list = kHeader + "\n";
    for (int type = 1; type <= 12; ++type)
        list += "T" + std::to_string(type) + ";S;C;P;1;2;3\n";
    return list;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScrambleProblemTest,
    testing::Values(
        ProblemCase{"empty list", "", "line 1: the header must be " + kHeader},
        ProblemCase{"wrong header", "Type;Subtype\nT;S;C;P;1;2;3\n",
                    "line 1: the header must be " + kHeader},
        ProblemCase{"six fields", kHeader + "\nT;S;C;P;1;2\n", "line 2: 6 fields instead of 7"},
        ProblemCase{"eight fields, counted past a blank line", kHeader + "\n\nT;S;C;P;1;2;3;4\n",
                    "line 3: 8 fields instead of 7"},
        ProblemCase{"no number", kHeader + "\nT;S;C;P;x;2;3\n",
                    "line 2: Krimp \"x\" is not a number"},
        ProblemCase{"empty last field", kHeader + "\nT;S;C;P;1;2;\n",
                    "line 2: WarmteInhoud \"\" is not a number"},
        ProblemCase{"outside the code page", kHeader + "\nT;S;C;\xC4\xB2;1;2;3\n",
                    "line 2: \"\xC4\xB2\" has no place in the Windows code page 1252"},
        ProblemCase{"255 where only subtracting can reach it", kHeader + "\n\xC3\xBF;S;C;P;1;2;3\n",
                    "line 2: a character with code 0 or 255 cannot be scrambled where it stands"},
        ProblemCase{"empty type", kHeader + "\n;S;C;P;1;2;3\n",
                    "line 2: the Aard is empty, so the material would show in no list"},
        ProblemCase{"twelve types", TwelveTypes(),
                    "12 types (Aard), more than the 11 the Type list holds"}));

TEST(ScrambleMaterialsList, RefusesMoreMaterialsThanTheTableHolds)
{
    std::string list = kHeader + "\n";
    // The loop runs from 0 to kRowCount inclusive, so it writes kRowCount + 1 rows, 10002 against
    // the 10001 the table holds, and exactly one problem must arise.
    for (int row = 0; row <= MaterialTable::kRowCount; ++row)
        list += "T;S;C;P;1;2;3\n";
    const ScrambledList scrambled = ScrambleMaterialsList(list, 1);
    ASSERT_EQ(scrambled.problems.size(), 1u);
    EXPECT_EQ(scrambled.problems.front(),
              "10002 materials, more than the 10001 the materials table holds");
}

} // namespace
