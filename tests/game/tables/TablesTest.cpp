/*
 * Checks the lookups and text helpers of the tables against a few rows written in the tests
 * themselves. The rows come either as CSV text through a source function, which also exercises
 * loading, or directly through SetRows. Failed lookups are expected to give an empty text, zero or
 * null, and the captured log shows which of them complained.
 */
#include <gmock/gmock.h>

#include "game/tables/BattleUtil.h"
#include "game/tables/CardConfig.h"
#include "game/tables/CardUtil.h"
#include "game/tables/CoinConfig.h"
#include "game/tables/DropConfig.h"
#include "game/tables/LanguageConfig.h"
#include "game/tables/RuneConfig.h"
#include "game/tables/RuneLevelConfig.h"
#include "game/tables/RuneUtil.h"
#include "game/tables/Value.h"
#include "game/tables/ValueConfig.h"
#include "game/tables/zh.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedTables.h"

namespace {

using testing::ElementsAre;

class TableLookups : public testing::Test {
protected:
    // The tables are shared by all tests of the program. They are cleared at both ends, so that no
    // test finds rows of an earlier one or leaves its own behind.
    TableLookups() { Tables::ClearAll(); }
    ~TableLookups() override { Tables::ClearAll(); }

    LogCapture log;
};

TEST_F(TableLookups, EachLanguageReadsItsOwnCopyAndSurvivesABrokenFile) {
    const std::string header = "int,string\nid,name\nnotes\nclient,client\n";
    // The last row of CoinConfig lacks its name, which breaks the reading at that point. Row 101
    // before it is kept, hence the count of 1 at the end.
    const std::map<std::string, std::string> files = {
        {"Config/zh.csv", header + "1,你好"},
        {"Config/Language/zh.csv", header + "1,Hello"},
        {"Config/CoinConfig.csv", header + "101,金币\n102"},
    };
    // Most tables have no file here. That the broken CoinConfig is the one error expected below
    // shows that an absent file is not an error.
    const Tables::Source source = [&](const std::string& path) {
        return files.contains(path) ? std::optional(files.at(path)) : std::nullopt;
    };

    Tables::LoadAll("en", source);
    EXPECT_EQ(zh::GetItem(1)->name, "Hello");
    EXPECT_EQ(LanguageConfig::Count(), 0);

    Tables::LoadAll("zh", source);
    EXPECT_EQ(zh::GetItem(1)->name, "你好");
    // LanguageConfig is filled from the English copy of zh, and stays empty while English itself
    // is loaded.
    EXPECT_EQ(LanguageConfig::GetLanguage(1)->name, "Hello");
    EXPECT_THAT(log.Errors(), ElementsAre("CoinConfig config read error"));

    Tables::LoadAll("en", source);
    EXPECT_EQ(CoinConfig::Count(), 1) << "a table without an English copy keeps what it held";
}

TEST_F(TableLookups, CardsAndRunesWriteTheirFractionsDifferently) {
    // On cards just the fraction between 0 and 1 becomes a percentage; -0.5 stays as it is,
    // whereas a rune writes it as -50%, and 0 as 0%.
    EXPECT_EQ(CardUtil::GetCardDesc({.desc = "{0} {1} {2} {3} {4}", .var = {0.15f, 1, 0, 2.5f, -0.5f}}),
              "15% 1 0 2.5 -0.5");
    // A level picks its element from each list, and a list too short for it is passed over. Level
    // 2 takes 1 from value0, finds nothing in value1 and takes 0.3 from value2, which thus fills
    // {1}.
    const RuneConfigItem rune{.desc = "{0} {1}", .value0 = {0, 1}, .value1 = {-0.5f}, .value2 = {9, 0.3f}};
    EXPECT_EQ(RuneUtil::GetRuneDesc(rune, 1), "0% -50%");
    EXPECT_EQ(RuneUtil::GetRuneDesc(rune, 2), "1 30%");

    EXPECT_EQ(CardUtil::GetCardDesc({.desc = "{2}", .var = {1, 2}}), "");
    EXPECT_EQ(RuneUtil::GetRuneDesc(rune, 0), "");
    EXPECT_EQ(RuneUtil::GetRuneDesc(rune, 3), "");
    // One line for each of the three failures above: a place without a value, and a level below
    // and above the lists.
    EXPECT_EQ(log.Lines().size(), 3u);
}

TEST_F(TableLookups, NumberedColumnsEndWhereTheyShould) {
    // Only a 1 lets the hero use the card, so the 2 for hero 102 is refused. Heroes 100 and 116
    // lie just outside the numbered columns.
    SetRows<CardConfig>({{.id = 1, .class101 = 1, .class102 = 2, .class115 = 1, .dungeonWeight = 1}});
    for (const int hero : {101, 115}) EXPECT_TRUE(CardUtil::CheckCardProfession(1, hero));
    for (const int hero : {100, 102, 103, 116}) EXPECT_FALSE(CardUtil::CheckCardProfession(1, hero));
    EXPECT_FALSE(CardUtil::CheckCardProfession(2, 101));

    SetRows<RuneConfig>({{.id = 5, .exp = 1}});
    SetRows<RuneLevelConfig>({{.id = 1, .composeExp = 100, .cost1 = 10, .cost2 = 20, .cost3 = 40, .cost19 = 7}});
    // The total is composeExp, the costs of the levels already passed and the experience within
    // the current one: 100 + 10 + 20 + 5 = 135 at level 3.
    EXPECT_EQ(RuneUtil::GetRuneExp(5, 1, 5), 105);
    EXPECT_EQ(RuneUtil::GetRuneExp(5, 3, 5), 135);
    EXPECT_EQ(RuneUtil::GetRuneMaxExp(5, 19), 7);
    EXPECT_EQ(RuneUtil::GetRuneMaxExp(5, 20), 0);
    EXPECT_EQ(RuneUtil::GetRuneMaxExp(6, 1), 0);
}

TEST_F(TableLookups, BattleValuesAndDrops) {
    SetRows<ValueConfig>({{.id = Value::MelodyTokens, .value3 = {3, 4}}});
    EXPECT_TRUE(BattleUtil::IsMelodyToken(4));
    EXPECT_FALSE(BattleUtil::IsMelodyToken(5));
    // The number before the underscore counts, and it must be a number throughout: "1x" gives 0,
    // not 1.
    for (const auto& [param, value] : {std::pair{"12_3", 12}, {"-4", -4}, {"1x_2", 0}, {"", 0}})
        EXPECT_EQ(BattleUtil::GetActionDescParam(0, param), value) << param;

    // The first fitting row in table order wins, not the lowest id: row 3 is for bosses, so row 2
    // is found before row 1.
    SetRows<DropConfig>({{.id = 3, .level = 2, .isBoss = 1}, {.id = 2, .level = 2}, {.id = 1, .level = 2}});
    EXPECT_EQ(DropConfig::ForMonster(2, false)->id, 2);
    EXPECT_FALSE(DropConfig::ForMonster(3, false));
}

}  // namespace
