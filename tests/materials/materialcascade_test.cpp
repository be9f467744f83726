// The four cascading lists and the picked row over a table in memory.

#include "materials/materialcascade.h"
#include "materials/recordsplit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

std::unique_ptr<MaterialTable> TableOf(const Texts& records)
{
    auto table = std::make_unique<MaterialTable>();
    for (std::size_t row = 0; row < records.size(); ++row)
        StoreRecord(records[row], *table, static_cast<int>(row));
    table->AantalItems = static_cast<std::int16_t>(records.size());
    return table;
}

// The example of four rows, then rows that test what qualifies.
const Texts kRecords = {
    "T1;S1;C1;P1;11.5;7850;0.46",
    "T1;S1;C1;P2;23.6;2700;0.896",
    "T2;S2;C2;P3;17;8900;0.385",
    "T1;S3;C3;P4;16;7900;0.5",
    "T1;S1;C1;P1;12;7800;0.47",
    "t1;S1;C1;P5;1;1;1",
    "T1 ;S1;C1;P6;1;1;1",
    "T1;;C1;P7;1;1;1",
    "T1;S1;;P8;1;1;1",
    "T1;S1;C1;;1;1;1",
    "",
    ";S9;C9;P9;1;1;1",
};

TEST(MaterialCascade, ListsHoldDistinctValuesInFileOrder)
{
    const auto table = TableOf(kRecords);
    EXPECT_EQ(AardList(*table), (Texts{"T1", "T2", "t1", "T1 "}));
    EXPECT_EQ(SoortList(*table, "T1"), (Texts{"S1", "S3"}));
    EXPECT_EQ(CategorieList(*table, "T1", "S1"), (Texts{"C1"}));
    EXPECT_EQ(BestanddeelList(*table, "T1", "S1", "C1"), (Texts{"P1", "P2"}));
    EXPECT_EQ(SoortList(*table, "t1"), (Texts{"S1"}));
    EXPECT_EQ(BestanddeelList(*table, "T1 ", "S1", "C1"), (Texts{"P6"}));
}

TEST(MaterialCascade, AnUnknownPickGivesAnEmptyList)
{
    const auto table = TableOf(kRecords);
    EXPECT_TRUE(SoortList(*table, "T3").empty());
    EXPECT_TRUE(CategorieList(*table, "T1", "S2").empty());
    EXPECT_TRUE(BestanddeelList(*table, "T1", "S1", "C9").empty());
}

TEST(MaterialCascade, LastMatchingRowIsPicked)
{
    const auto table = TableOf(kRecords);
    EXPECT_EQ(PickedMaterialRow(*table, "T1", "S1", "C1", "P1"), 4);
    EXPECT_EQ(PickedMaterialRow(*table, "T1", "S1", "C1", "P2"), 1);
    EXPECT_EQ(PickedMaterialRow(*table, "T1", "S1", "C1", "p1"), std::nullopt);
}

TEST(MaterialCascade, RowsBeyondThoseInUseNeverShow)
{
    auto table = TableOf(kRecords);
    table->AantalItems = 2;
    EXPECT_EQ(AardList(*table), (Texts{"T1"}));
    EXPECT_EQ(PickedMaterialRow(*table, "T1", "S1", "C1", "P1"), 0);
}

TEST(MaterialCascade, EveryTypeIsListed)
{
    Texts records;
    for (int type = 1; type <= 12; ++type)
        records.push_back("Type " + std::to_string(type) + ";S;C;P;1;2;3");
    EXPECT_EQ(AardList(*TableOf(records)).size(), 12u);
}

TEST(MaterialCascade, MissingValuesAreNamed)
{
    const auto table = TableOf({
        "A;S;C;Full;1;2;3",
        "A;S;C;No heat;1;2;n/a",
        "A;S;C;Two gaps;999999;2;999999",
        "A;S;C;M\xE9tal;1;999999;3",
    });
    EXPECT_EQ(MissingValuesMessage(*table, 0), "");
    EXPECT_EQ(MissingValuesMessage(*table, 1),
              "\"No heat\" has no heat content in the materials file.");
    EXPECT_EQ(
        MissingValuesMessage(*table, 2),
        "\"Two gaps\" has no shrinkage coefficient and no heat content in the materials file.");
    EXPECT_EQ(MissingValuesMessage(*table, 3),
              "\"M\xC3\xA9tal\" has no density in the materials file.");
}

} // namespace
