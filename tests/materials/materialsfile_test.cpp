#include "materials/materialsfile.h"

#include "materials/encryption.h"
#include "materials/materialslist.h"
#include "materials/materialssource.h"

#include "support/undermark.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A whole record, "T;S;C;P;1;2;3", with the key ABCDEFGH.
const std::string kLine = *EncodeLine("T;S;C;P;1;2;3", 0x00, "ABCDEFGH");

std::string ReadBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

const fs::path kGoldenDir = CS_MATERIALS_GOLDEN_DIR;

class MaterialsFileTest : public testing::Test {
protected:
    std::unique_ptr<MaterialTable> m_table = std::make_unique<MaterialTable>();
};

struct CountCase {
    const char* what;
    std::string contents;
    int lines;
};

// Names the case in test lists and failure messages.
void PrintTo(const CountCase& c, std::ostream* out)
{
    *out << c.what;
}

class LineCountTest : public testing::TestWithParam<CountCase> {};

TEST_P(LineCountTest, EveryLineTakesARow)
{
    const CountCase& c = GetParam();
    const auto table = std::make_unique<MaterialTable>();
    const MaterialsReadReport report = ReadMaterialsText(c.contents, *table);
    EXPECT_EQ(table->AantalItems, c.lines) << c.what;
    EXPECT_EQ(report.nLinesRead, c.lines) << c.what;
    EXPECT_TRUE(table->bMaterialsLoaded) << c.what;
    EXPECT_TRUE(report.IsClean()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, LineCountTest,
    testing::Values(CountCase{"empty file", "", 0}, CountCase{"one empty line", "\r\n", 1},
                    CountCase{"three empty lines", "\r\n\r\n\r\n", 3},
                    CountCase{"last line without its end", kLine, 1},
                    CountCase{"one line", kLine + "\r\n", 1},
                    CountCase{"empty line between", kLine + "\r\n\r\n" + kLine, 3},
                    CountCase{"empty lines around", "\r\n" + kLine + "\r\n\r\n", 3},
                    CountCase{"lone CR and lone LF end lines too",
                              kLine + "\r" + kLine + "\n" + kLine + "\r\n", 3},
                    CountCase{"CR CR is two ends", kLine + "\r\r" + kLine, 3}));

TEST_F(MaterialsFileTest, RowsFollowTheFileOrder)
{
    UnderMark mark('.');
    const std::string contents = *EncodeLine("A;S;C;P;1;2;3", 0x12, "abcdefgh") + "\r\n\r\n" +
                                 *EncodeLine("B;S;C;P;4;5;6", 0xE7, "}{][)(><") + "\r\n";
    ReadMaterialsText(contents, *m_table);
    ASSERT_EQ(m_table->AantalItems, 3);
    EXPECT_EQ(m_table->Aard[0], "A");
    EXPECT_EQ(m_table->Aard[1], "");
    EXPECT_DOUBLE_EQ(m_table->WarmteInhoud[1], MaterialTable::kMissingValue);
    EXPECT_EQ(m_table->Aard[2], "B");
    EXPECT_DOUBLE_EQ(m_table->WarmteInhoud[2], 6);
}

TEST_F(MaterialsFileTest, MalformedLinesAreCountedRowsWithNoFields)
{
    UnderMark mark('.');
    const std::string contents = kLine + "\r\n" + "12345\r\n" + kLine + "\r\n" +
                                 "00ZZABCDEFGH\r\n" + "00ABCDEFGH1\r\n" + "X0ABCDEFGH\r\n" + kLine;
    const MaterialsReadReport report = ReadMaterialsText(contents, *m_table);
    EXPECT_EQ(m_table->AantalItems, 7);
    EXPECT_EQ(report.nMalformedLines, 4);
    EXPECT_EQ(report.nFirstMalformedLine, 2);
    EXPECT_TRUE(m_table->bMaterialsLoaded);
    for (int row : {1, 3, 4, 5}) {
        EXPECT_EQ(m_table->Aard[row], "") << row;
        EXPECT_DOUBLE_EQ(m_table->WarmteInhoud[row], MaterialTable::kMissingValue) << row;
    }
    EXPECT_EQ(m_table->Aard[6], "T");
    EXPECT_EQ(MaterialsReportMessage(report),
              "The materials file has 4 lines that are not well formed, the first at line 2; they "
              "show in no list.\n");
}

struct DamagedCase {
    const char* what;
    std::string record; // the scrambled line's record
};

class DamagedRecordTest : public testing::TestWithParam<DamagedCase> {};

// A record that descrambles but is no whole material, as a damaged or cut
// file gives, is a malformed line: counted, reported and in no list.
TEST_P(DamagedRecordTest, IsAMalformedLine)
{
    UnderMark mark('.');
    const auto table = std::make_unique<MaterialTable>();
    const std::string contents =
        kLine + "\r\n" + *EncodeLine(GetParam().record, 0x5A, "qwertyui") + "\r\n" + kLine;
    const MaterialsReadReport report = ReadMaterialsText(contents, *table);
    EXPECT_EQ(table->AantalItems, 3);
    EXPECT_EQ(report.nMalformedLines, 1);
    EXPECT_EQ(report.nFirstMalformedLine, 2);
    EXPECT_EQ(table->Aard[1], "");
    EXPECT_EQ(table->Aard[2], "T");
}

INSTANTIATE_TEST_SUITE_P(
    Records, DamagedRecordTest,
    testing::Values(DamagedCase{"two fields", "T;S"},
                    DamagedCase{"ends in the sixth separator", "T;S;C;P;1;2;"},
                    DamagedCase{"no number for the density", "T;S;C;P;11.5;n/a;0.46"},
                    DamagedCase{"more after the heat content", "T;S;C;P;1;2;0.46;x"},
                    DamagedCase{"garbage", "\x01\x9f;\xe4\x10;;x\x7f"}),
    [](const testing::TestParamInfo<DamagedCase>& info) {
        std::string name;
        for (char c : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// A file cut short, as a copy that stopped halfway: the cut line is a
// malformed line, not a material named with garbage. Only a cut inside the
// heat content may still read as a (shorter) number of the right material.
TEST_F(MaterialsFileTest, ACutFileEndsInNoMaterialOfGarbage)
{
    UnderMark mark('.');
    const std::string whole = ReadBytes(kGoldenDir / "small.dat");
    const auto full = std::make_unique<MaterialTable>();
    ReadMaterialsText(whole, *full);
    for (std::size_t cut = 20; cut < whole.size(); ++cut) {
        if (whole[cut - 1] == '\n' || whole[cut - 1] == '\r' || whole[cut] == '\r')
            continue;
        const auto table = std::make_unique<MaterialTable>();
        ReadMaterialsText(whole.substr(0, cut), *table);
        const auto last = static_cast<std::size_t>(table->AantalItems - 1);
        if (table->Aard[last].empty())
            continue;
        EXPECT_EQ(table->Aard[last], full->Aard[last]) << "cut at " << cut;
        EXPECT_EQ(table->Bestanddeel[last], full->Bestanddeel[last]) << "cut at " << cut;
        EXPECT_EQ(table->Krimp[last], full->Krimp[last]) << "cut at " << cut;
        EXPECT_EQ(table->Densiteit[last], full->Densiteit[last]) << "cut at " << cut;
    }
}

TEST_F(MaterialsFileTest, LinesBeyondTheTableAreReportedNotWritten)
{
    std::string contents;
    for (int line = 0; line < MaterialTable::kRowCount + 4; ++line)
        contents += kLine + "\r\n";
    const MaterialsReadReport report = ReadMaterialsText(contents, *m_table);
    EXPECT_EQ(m_table->AantalItems, MaterialTable::kRowCount);
    EXPECT_EQ(report.nLinesNotRead, 4);
    EXPECT_EQ(m_table->Aard[MaterialTable::kRowCount - 1], "T");
    EXPECT_EQ(m_table->Aard.size(), static_cast<std::size_t>(MaterialTable::kRowCount));
    EXPECT_NE(MaterialsReportMessage(report).find("4 lines beyond the 10001"), std::string::npos);
}

TEST_F(MaterialsFileTest, ExactlyAFullTableIsClean)
{
    std::string contents;
    for (int line = 0; line < MaterialTable::kRowCount; ++line)
        contents += kLine + "\r\n";
    const MaterialsReadReport report = ReadMaterialsText(contents, *m_table);
    EXPECT_EQ(m_table->AantalItems, MaterialTable::kRowCount);
    EXPECT_TRUE(report.IsClean());
    EXPECT_EQ(MaterialsReportMessage(report), "");
}

TEST_F(MaterialsFileTest, AMissingFileLeavesTheTableAndSaysWhere)
{
    ReadMaterialsText(kLine, *m_table);
    m_table->bMaterialsLoaded = false;
    const fs::path path = fs::temp_directory_path() / "cs-no-such-folder" / "metalEnc.dat";
    const MaterialsReadReport report = ReadMaterialsFile(path, *m_table);
    EXPECT_FALSE(report.bRead);
    EXPECT_FALSE(m_table->bMaterialsLoaded);
    EXPECT_EQ(m_table->AantalItems, 1);
    EXPECT_EQ(m_table->Aard[0], "T");
    EXPECT_EQ(MaterialsReportMessage(report),
              "The materials file \"" + path.string() +
                  "\" cannot be read: the file does not exist. The materials lists stay empty.\n");
}

TEST_F(MaterialsFileTest, AFolderInPlaceOfTheFileIsUnreadable)
{
    const fs::path folder = fs::temp_directory_path() / "cs-materials-folder-test" / "metalEnc.dat";
    fs::create_directories(folder);
    const MaterialsReadReport report = ReadMaterialsFile(folder, *m_table);
    fs::remove_all(folder.parent_path());
    EXPECT_FALSE(report.bRead);
    EXPECT_EQ(m_table->AantalItems, 0);
    EXPECT_NE(MaterialsReportMessage(report).find(folder.string()), std::string::npos);
    EXPECT_NE(MaterialsReportMessage(report).find("folder"), std::string::npos);
}

// The program's list is looked for in several places; a missing one names
// every place, and the next place is read when the first holds nothing.
class MaterialsSourceTest : public MaterialsFileTest {
protected:
    void SetUp() override
    {
        fs::remove_all(m_root);
        fs::create_directories(m_root / "bin");
        fs::create_directories(m_root / "data");
    }
    void TearDown() override { fs::remove_all(m_root); }

    std::vector<fs::path> Places() const
    {
        return {m_root / "bin" / "metalEnc.dat", m_root / "data" / "metalEnc.dat"};
    }

    // A folder of each test's own: tests run side by side, from several builds.
    const fs::path m_root =
        fs::temp_directory_path() /
        ("cs-materials-source-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
         "-" + std::to_string(std::random_device{}()));
};

TEST_F(MaterialsSourceTest, NoPlaceHoldingTheFileNamesEveryPlace)
{
    MaterialsSource source(*m_table, Places());
    const std::string message = source.Load();
    EXPECT_EQ(message, "The materials file metalEnc.dat was not found; it was looked for as \"" +
                           Places()[0].string() + "\" and \"" + Places()[1].string() +
                           "\". The materials lists stay empty.\n");
    EXPECT_FALSE(m_table->bMaterialsLoaded);
    EXPECT_EQ(source.Load(), "") << "told once only";

    // Put in place later, the file is found at the next try.
    std::ofstream(Places()[1], std::ios::binary) << kLine << "\r\n";
    EXPECT_EQ(source.Load(), "");
    EXPECT_TRUE(m_table->bMaterialsLoaded);
    EXPECT_EQ(m_table->Aard[0], "T");
    EXPECT_EQ(source.FileRead(), Places()[1]);
}

TEST_F(MaterialsSourceTest, TheFirstPlaceWins)
{
    std::ofstream(Places()[0], std::ios::binary) << kLine << "\r\n" << kLine << "\r\n";
    std::ofstream(Places()[1], std::ios::binary) << kLine << "\r\n";
    MaterialsSource source(*m_table, Places());
    EXPECT_EQ(source.Load(), "");
    EXPECT_EQ(m_table->AantalItems, 2);
    EXPECT_EQ(source.FileRead(), Places()[0]);
}

// A small scrambled file made outside this code, and what it must read as.
TEST_F(MaterialsFileTest, GoldenFileReadsAsWritten)
{
    UnderMark mark('.');
    const MaterialsReadReport report = ReadMaterialsFile(kGoldenDir / "small.dat", *m_table);
    ASSERT_TRUE(report.bRead) << MaterialsReportMessage(report);
    EXPECT_EQ(report.nLinesRead, 10);
    // Line 7 is not hexadecimal; lines 5, 6 and 9 descramble to records
    // without all seven fields or with no numbers where numbers belong.
    EXPECT_EQ(report.nMalformedLines, 4);
    EXPECT_EQ(report.nFirstMalformedLine, 5);
    EXPECT_EQ(MaterialsListText(*m_table), ReadBytes(kGoldenDir / "small.csv"));
}

TEST(GoldenFile, ReadsTheSameUnderEitherDecimalMark)
{
    const auto point = std::make_unique<MaterialTable>();
    const auto comma = std::make_unique<MaterialTable>();
    {
        UnderMark mark('.');
        ReadMaterialsFile(kGoldenDir / "small.dat", *point);
    }
    {
        UnderMark mark(',');
        ReadMaterialsFile(kGoldenDir / "small.dat", *comma);
    }
    ASSERT_EQ(point->AantalItems, 10);
    EXPECT_DOUBLE_EQ(comma->Krimp[1], 23.6);
    EXPECT_DOUBLE_EQ(comma->WarmteInhoud[1], 0.896);
    EXPECT_EQ(point->Krimp, comma->Krimp);
    EXPECT_EQ(point->Densiteit, comma->Densiteit);
    EXPECT_EQ(point->WarmteInhoud, comma->WarmteInhoud);
    EXPECT_EQ(point->Bestanddeel, comma->Bestanddeel);
}

} // namespace
