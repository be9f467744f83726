/*
 * Checks StoreRecord, which splits one ';'-separated record into the four texts and three numbers
 * of a MaterialTable row. Each parameterised case gives a decimal mark, a record and the values
 * expected in row 3 of a fresh table, where cells StoreRecord does not write keep "" and 0. The
 * cases pin down how fields are taken as the separators fall: fields 1 to 6 are only stored when a
 * separator follows them, while the seventh cell is always written, as kMissing when nothing
 * reads. Two further tests show that a short record leaves earlier cells in place and that a row
 * index outside the table writes nothing.
 */
#include "materials/recordsplit.h"

#include "support/undermark.h"

#include <gtest/gtest.h>

#include <ostream>

#include <memory>

namespace {

// The value a number cell holds when its field does not read as a number.
constexpr double kMissing = MaterialTable::kMissingValue;

struct SplitCase {
    const char* what;
    char mark;
    const char* record;
    const char* aard;
    const char* soort;
    const char* categorie;
    const char* bestanddeel;
    double krimp;
    double densiteit;
    double warmteInhoud;
};

// Names the case in test lists and failure messages.
void PrintTo(const SplitCase& c, std::ostream* out)
{
    *out << c.what;
}

class StoreRecordTest : public testing::TestWithParam<SplitCase> {};

TEST_P(StoreRecordTest, FillsTheRowAsTheSeparatorsFall)
{
    const SplitCase& c = GetParam();
    UnderMark mark(c.mark);
    const auto table = std::make_unique<MaterialTable>();
    // Row 3 of a freshly made table, so any cell the record does not reach keeps "" or 0 and shows
    // up as such.
    StoreRecord(c.record, *table, 3);
    EXPECT_EQ(table->Aard[3], c.aard) << c.what;
    EXPECT_EQ(table->Soort[3], c.soort) << c.what;
    EXPECT_EQ(table->Categorie[3], c.categorie) << c.what;
    EXPECT_EQ(table->Bestanddeel[3], c.bestanddeel) << c.what;
    EXPECT_DOUBLE_EQ(table->Krimp[3], c.krimp) << c.what;
    EXPECT_DOUBLE_EQ(table->Densiteit[3], c.densiteit) << c.what;
    EXPECT_DOUBLE_EQ(table->WarmteInhoud[3], c.warmteInhoud) << c.what;
}

// "11.5" and "0,46" read alike under either mark, while "1,000.5" becomes kMissing once the comma
// is taken as a decimal mark; blanks are trimmed in numbers but kept in the four texts.
INSTANTIATE_TEST_SUITE_P(
    Table, StoreRecordTest,
    testing::Values(SplitCase{"both marks, point locale", '.', "T;S;C;P;11.5;7850;0,46", "T", "S",
                              "C", "P", 11.5, 7850, 0.46},
                    SplitCase{"both marks, comma locale", ',', "T;S;C;P;11.5;7850;0,46", "T", "S",
                              "C", "P", 11.5, 7850, 0.46},
                    SplitCase{"blanks trimmed in numbers, n/a is missing", '.',
                              "T;S;C;P; 11.5 ;n/a; 0.46", "T", "S", "C", "P", 11.5, kMissing, 0.46},
                    SplitCase{"blanks kept in texts", ',', " T ; S;C ;P  ;1;2;3", " T ", " S", "C ",
                              "P  ", 1, 2, 3},
                    SplitCase{"empty texts are stored as empty", '.', ";;;;1;2;3", "", "", "", "",
                              1, 2, 3},
                    SplitCase{"ending in the sixth separator: field 6 not stored, field 7 is ';'",
                              '.', "T;S;C;P;1;2;", "T", "S", "C", "P", 1, 0, kMissing},
                    SplitCase{"field 7 takes the rest, separators included", '.',
                              "T;S;C;P;1;2;0.46;x", "T", "S", "C", "P", 1, 2, kMissing},
                    SplitCase{"two fields: only the first is stored", '.', "T;S", "T", "", "", "",
                              0, 0, kMissing},
                    SplitCase{"field 7 read from the last character alone", '.', "T;S;C;7", "T",
                              "S", "C", "", 0, 0, 7},
                    SplitCase{"empty record", '.', "", "", "", "", "", 0, 0, kMissing},
                    SplitCase{"a lone separator", '.', ";", "", "", "", "", 0, 0, kMissing},
                    SplitCase{"grouping mark after rewriting is no number", '.',
                              "T;S;C;P;1,000.5;2;3", "T", "S", "C", "P", kMissing, 2, 3},
                    SplitCase{"negative and exponent numbers read", ',', "T;S;C;P;-1.5;2E3;3", "T",
                              "S", "C", "P", -1.5, 2000, 3}));

// The second record sets Aard to "T" and WarmteInhoud to kMissing, but "S" has no separator after
// it, so Soort keeps "B" and the other cells keep the first record's values.
TEST(StoreRecord, AFieldWithoutItsSeparatorKeepsWhatTheCellHeld)
{
    UnderMark mark('.');
    const auto table = std::make_unique<MaterialTable>();
    StoreRecord("A;B;C;D;1;2;3", *table, 0);
    StoreRecord("T;S", *table, 0);
    EXPECT_EQ(table->Aard[0], "T");
    EXPECT_EQ(table->Soort[0], "B");
    EXPECT_EQ(table->Bestanddeel[0], "D");
    EXPECT_DOUBLE_EQ(table->Densiteit[0], 2);
    EXPECT_DOUBLE_EQ(table->WarmteInhoud[0], kMissing);
}

TEST(StoreRecord, WritesNothingOutsideTheTable)
{
    const auto table = std::make_unique<MaterialTable>();
    // Row -1 and row kRowCount lie one step outside each end of the table; the first and last rows
    // must stay empty.
    StoreRecord("T;S;C;P;1;2;3", *table, -1);
    StoreRecord("T;S;C;P;1;2;3", *table, MaterialTable::kRowCount);
    EXPECT_EQ(table->Aard[0], "");
    EXPECT_EQ(table->Aard[MaterialTable::kRowCount - 1], "");
}

} // namespace
