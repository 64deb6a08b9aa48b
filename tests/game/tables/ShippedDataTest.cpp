// The data files as a whole. They are read as plain cells here, so that each rule is one line of a list.
#include <gmock/gmock.h>

#include <regex>
#include <sstream>

#include "framework/config/CSVReader.h"
#include "framework/config/ConfigSetting.h"
#include "framework/resources/ResourceLoader.h"
#include "game/tables/GameConst.h"
#include "game/tables/Gift.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/PackConfig.h"
#include "game/tables/RuneConfig.h"
#include "game/tables/RuneLevelConfig.h"
#include "game/tables/RuneUtil.h"
#include "platform/storage/Application.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedTables.h"

namespace {

using Cells = std::map<std::string, std::string>;  // by column
using Words = std::vector<std::string>;

// A trailing separator adds no empty word and an empty text gives no words at all, while an empty
// word in the middle is kept: "1||2" gives three words, "1|2|" gives two and "" gives none. The
// callers below rely on this, since an empty cell then counts as an empty list.
Words Split(const std::string& text, char separator) {
    Words words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) words.push_back(word);
    return words;
}

// One data file, with its rows found by id. The map sorts the ids, so their sequence in the file
// is kept apart in `order`. An id that occurs twice is twice in `order` but has one row, the later
// one.
struct Sheet {
    Cells types;
    std::map<int, Cells> rows;
    std::vector<int> order;
};

// `table` may begin with a folder: "Language/zh", "Server/BountyConfig".
Sheet ReadSheet(const std::string& table) {
    // value() throws if the file cannot be read, so a misspelt table fails the test instead of
    // passing as an empty one. The text is cut into lines before the cells are parsed, so a cell
    // cannot contain a line break.
    const Words lines = Split(Tables::FromFolder(SourceAssets())("Config/" + table + ".csv").value(), '\n');
    Words names;
    // The row constants count from 1 and the lines from 0, hence the subtraction here and below.
    CSVReader::ParseLine(lines.at(ConfigSetting::NAME_ROW - 1), names);
    const auto cellsOf = [&](const std::string& line) {
        Words fields;
        CSVReader::ParseLine(line, fields);
        // A line of the wrong length is reported, then cut or filled up with empty cells, so that
        // the loop below stays within its fields and the remaining lines are still read.
        EXPECT_EQ(fields.size(), names.size()) << table << ": " << line;
        fields.resize(names.size());
        Cells cells;
        for (size_t i = 0; i < names.size(); ++i) cells[names[i]] = fields[i];
        return cells;
    };

    Sheet sheet{cellsOf(lines[ConfigSetting::TYPE_ROW - 1])};
    for (const std::string& line : std::span(lines).subspan(ConfigSetting::CONTENT_ROW - 1)) {
        // Empty lines and lines of nothing but commas hold no row. They have to be skipped here,
        // because std::stoi throws on them.
        if (line.find_first_not_of(',') == line.npos) continue;
        // The id must be the first column: std::stoi reads the number at the start of the line and
        // stops at the comma, so "101,abc" gives 101.
        sheet.order.push_back(std::stoi(line));
        sheet.rows[sheet.order.back()] = cellsOf(line);
    }
    return sheet;
}

// Visits each element of each cell of the columns, which are given as "Table.column Table.column ...".
void ForEachValue(const std::string& columns, const std::function<void(const std::string&, const Cells&)>& visit) {
    // "Server/BountyConfig.areas" is split at the dot into the table to read and the column to
    // look up. Row::at throws on a column that the table lacks, so a typing error in a list is
    // noticed as soon as the table has a row. An empty cell has no elements and is not visited.
    for (const std::string& column : Split(columns, ' ')) {
        const Words name = Split(column, '.');
        // Binding the loop to the member keeps the temporary sheet alive until the loop ends, so
        // `visit` may use the row but must not keep a reference to it.
        for (const auto& [id, row] : ReadSheet(name[0]).rows) {
            SCOPED_TRACE(Format("{0} of row {1}", column, id));
            for (const std::string& value : Split(row.at(name[1]), '|')) visit(value, row);
        }
    }
}

// The result is a set, so a translation may reorder or repeat its places: "{0} of {1}" and "{1}:
// {0}, {0}" give the same result.
std::set<std::string> PlacesIn(const std::string& text) {
    static const std::regex place(R"(\{\d+\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), place), {}};
}

// One matching byte is enough, because the later bytes of a UTF-8 character lie between 0x80 and
// 0xBF and cannot be taken for a first byte. The lambda takes an unsigned char since plain char
// may be signed, which would make these bytes negative.
bool HasChinese(std::string_view text) {
    // In UTF-8, U+3000 to U+9FFF begin with these bytes.
    return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xE3 && byte <= 0xE9; });
}

// These lists serve two tests: their cells must name built files, and their columns are exempt
// from translation. The literals are joined into one text, so each line but the last has to end
// with a space, or two columns would run together.
const std::string kPictures =
    "CardConfig.picture CardTypeConfig.picture ElementConfig.picture SkillConfig.picture TokenConfig.picture "
    "HeroConfig.smallpicture AbilityConfig.picture MercenaryConfig.picture MercenaryConfig.pictureSmall "
    "RuneConfig.picture RuneConfig.skillpicture AdvanAreaConfig.pictureicon AdvanAreaConfig.pictureBackground "
    "AdvanAreaConfig.Back2 AdvanAreaConfig.Back3 ACardConfig.bigpicture XianjiConfig.picture ItemConfig.picture "
    "PackConfig.picture PackConfig.pictureLibao";
const std::string kAnimations =
    "HeroConfig.anim MonsterConfig.anim ACardConfig.anim BuildingConfig.anim DmgTypeConfig.anim ValueConfig.text";
const std::string kSounds = "AdvanAreaConfig.sound";
// String columns that must be the same in both languages but are not looked up as files. A new
// string column that is in none of these lists is treated as text and must be translated.
const std::string kOtherNonTexts =
    "TokenConfig.bufftype RuneConfig.rarity GiftConfig.rewards GiftConfig.afname MainTaskConfig.oepnPanel "
    "TutorialConfig.targetName TutorialConfig.afevent AfEventConfig.afname";

class ShippedData : public testing::Test {
protected:
    LogCapture log;
};

// Any logged line fails this test, not just an error. The languages are loaded one after the
// other, so a complaint from either remains in the log.
TEST_F(ShippedData, LoadsWithoutAComplaintInEitherLanguage) {
    for (const auto language : {Tables::kEnglish, Tables::kChinese}) LoadShippedTables(language);
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

TEST_F(ShippedData, TheLanguagesDifferOnlyInTheirWords) {
    const Words nonTexts = Split(kPictures + " " + kAnimations + " " + kSounds + " " + kOtherNonTexts, ' ');
    for (const TableStore* store : Tables::All()) {
        const std::string table(store->attribute().name);
        if (table == "LanguageConfig") continue;  // it has no files of its own
        const Sheet chinese = ReadSheet(table), english = ReadSheet("Language/" + table);
        EXPECT_EQ(chinese.types, english.types) << table;
        // The row type names its columns in one text separated by commas. Comparing the counts
        // finds a column that was added to the file but not to the type, or the reverse.
        EXPECT_EQ(chinese.types.size(), Split(std::string(store->rowType().columns), ',').size()) << table;
        if (table != "zh") {  // no screen lists the texts
            EXPECT_EQ(chinese.order, english.order) << table;
        }
        // Together with the search for each English id below, equal sizes mean that both files
        // have the same ids. For the table zh, whose order is not compared, this is what ties the
        // two files together.
        EXPECT_EQ(chinese.rows.size(), english.rows.size()) << table;

        for (const auto& [id, row] : english.rows) {
            // A missing row ends the test here, because at() below would throw on it.
            ASSERT_TRUE(chinese.rows.contains(id)) << table << " " << id;
            for (const auto& [column, cell] : row) {
                SCOPED_TRACE(Format("{0}.{1} of row {2}: {3}", table, column, id, cell));
                const std::string& other = chinese.rows.at(id).at(column);
                // Every other column, numbers and file names included, must be the same in both
                // files. CardConfig.picture, for example, is exempt from translation through
                // kPictures, whatever its type.
                const bool isText = english.types.at(column).starts_with("string") &&
                                    std::ranges::count(nonTexts, table + "." + column) == 0;
                if (!isText) {
                    EXPECT_EQ(cell, other);
                    continue;
                }
                // A translation may change the words but not the structure that code relies on:
                // whether there is a text, which values it takes and how many elements it has.
                // "A|B" has one bar, so its counterpart needs one too.
                EXPECT_EQ(cell.empty(), other.empty());
                EXPECT_EQ(PlacesIn(cell), PlacesIn(other));
                EXPECT_EQ(std::ranges::count(cell, '|'), std::ranges::count(other, '|'));
                EXPECT_FALSE(HasChinese(cell));
            }
        }
    }
}

TEST_F(ShippedData, IdsPointAtRows) {
    // Each entry is a table and the columns that hold its ids. Where two tables name each other's
    // id column, as HeroConfig and HerogrowConfig do, neither may have a row that the other lacks.
    const std::pair<std::string, std::string> references[] = {
        {"CardConfig",
         "CardConfig.upgrade DeckConfig.cardId CardlockConfig.cardId MercenaryConfig.card "
         "MercenaryCardConfig.randomcard PvprobotConfig.cardlist PvprobotConfig.equiplist MonsterConfig.equipID"},
        {"CardTypeConfig", "CardConfig.type"},
        {"CardRaceConfig", "CardConfig.race"},
        {"ElementConfig", "CardConfig.nature"},
        {"DeckConfig", "HeroConfig.startcard MonsterConfig.startcard"},
        {"SkillConfig", "HeroConfig.skill1ID HeroConfig.skill2ID MonsterConfig.skillid"},
        {"TokenConfig", "MonsterConfig.mark"},
        {"AbilityConfig", "HeroConfig.abilltyID"},
        {"HeroConfig",
         "HerogrowConfig.id CardlockConfig.hero AdvanAreaConfig.classChallence PvprobotConfig.heroid "
         "ItemConfig.heroid YuekaConfig.unlockhero BuildingConfig.hero1 BuildingConfig.hero2"},
        {"HerogrowConfig", "HeroConfig.id"},
        {"ItemConfig", "HeroConfig.dmgneed HeroConfig.hpneed"},
        {"MercenaryConfig", "MercenaryConfig.mercenaryNeed"},
        {"MonsterConfig",
         "AdvanAreaConfig.unlockMonster AdvanAreaConfig.unlockNormalmonsterid "
         "AdvanAreaConfig.unlockBossmonsterid"},
        {"RuneLevelConfig", "RuneConfig.exp"},
        {"AdvanAreaConfig", "BuildingConfig.id Server/BountyConfig.areas"},
        {"OptionsConfig", "ACardConfig.options"},
        {"BuildingConfig", "MercenaryConfig.buildingNeed XianjiConfig.building"},
        {"PackConfig", "MinerConfig.packid"},
        {"YuekaConfig", "Server/RedeemCodeConfig.monthCard"},
        {"WantedMissionConfig", "WantedMissionConfig.condition Server/BountyConfig.id"},
        {"MainTaskConfig", "MainTaskConfig.nextTaskID Server/MainTaskGoalConfig.id"},
        {"AchievementConfig", "Server/AchievementGoalConfig.id"},
        {"Server/BountyConfig", "WantedMissionConfig.id"},
        {"Server/MainTaskGoalConfig", "MainTaskConfig.id"},
        {"Server/AchievementGoalConfig", "AchievementConfig.id"},
    };
    for (const auto& [table, columns] : references) {
        const Sheet target = ReadSheet(table);
        ForEachValue(columns, [&](const std::string& id, const Cells&) {
            // Zero and negative ids stand for no reference, so "101|0" needs a row for 101 alone.
            // A value that does not begin with a number makes std::stoi throw.
            EXPECT_TRUE(std::stoi(id) <= 0 || target.rows.contains(std::stoi(id))) << id;
        });
    }

    // From here on the game's own parser and lookups are used, which need the tables loaded and
    // not just read as cells.
    LoadShippedTables();
    ForEachValue("GiftConfig.rewards Server/RedeemCodeConfig.rewards", [](const std::string& text, const Cells&) {
        // A heroId of 0 means that the reward is tied to no hero. The id is looked up for packs
        // alone.
        const Gift::Reward reward = Gift::ParseReward(text);
        EXPECT_GT(reward.count, 0);
        EXPECT_TRUE(reward.heroId == 0 || HeroConfig::Find(reward.heroId));
        EXPECT_TRUE(reward.type != GameConst::ItemType::Pack || PackConfig::Find(reward.id));
    });
}

TEST_F(ShippedData, PicturesAnimationsAndMusicAreBuilt) {
    const ResourceLoader bundles(Application::ProgramFolder() / "BundleAssets");
    for (const auto& [columns, path] :
         {std::pair{kPictures, "{0}"}, {kAnimations, "{0}"}, {kSounds, "Sound/{0}.mp3"}}) {
        // The cell fills the path of its list: a sound "x" is sought as "Sound/x.mp3", while
        // pictures and animations are sought under the cell's text as it stands.
        ForEachValue(columns, [&](const std::string& name, const Cells&) {
            EXPECT_TRUE(bundles.Contains(Format(path, name))) << name;
        });
    }
}

// The other language has the same places, as tested above.
TEST_F(ShippedData, FormatsHaveTheirValues) {
    // The values are empty strings, since just their number matters here, not what they say.
    const auto expectFilled = [](const std::string& format, size_t values) {
        EXPECT_TRUE(TryFormat(format, Words(values))) << format;
    };
    // The number of values comes from another column of the same row: a `var` of "3|0.5" gives two
    // values, for the places {0} and {1}. Column names are matched exactly, hence the capital in
    // TokenConfig's "Var".
    for (const auto& [columns, values] : {std::pair{"CardConfig.desc SkillConfig.desc", "var"},
                                          {"TokenConfig.desc", "Var"},
                                          {"OptionsConfig.name1 OptionsConfig.describe", "param"}}) {
        ForEachValue(columns, [&](const std::string& format, const Cells& row) {
            expectFilled(format, Split(row.at(values), '|').size());
        });
    }
    for (const auto& [columns, values] :
         {std::pair{"MissionConfig.desc BuildingConfig.upEffect TutorialConfig.text", 1}, {"CardlockConfig.desc", 2}}) {
        ForEachValue(columns, [&](const std::string& format, const Cells&) { expectFilled(format, values); });
    }

    // A rune's values depend on its level, so each level is written out by the game's own code. An
    // empty description is how GetRuneDesc reports a failure.
    LoadShippedTables();
    for (const auto& rune : RuneConfig::list())
        for (int level = 1; level <= RuneLevelConfig::GetItem(rune->exp)->maxLevel; ++level)
            EXPECT_NE(RuneUtil::GetRuneDesc(*rune, level), "") << rune->id << " at level " << level;
}

// A cell's option names on its button what it gives and what it takes, not only in its tip.
TEST_F(ShippedData, AnOptionsButtonNamesEveryValueOfItsTip) {
    // It needs a name of its own, because the iterators below keep a pointer to the regex while
    // they search.
    const std::regex placeholder(R"(\{\d\})");
    for (const std::string table : {"OptionsConfig", "Language/OptionsConfig"}) {
        for (const auto& [id, row] : ReadSheet(table).rows) {
            const std::string& tip = row.at("describe");
            // The check runs in one direction: a tip with {0} and {1} needs both on the button,
            // but the button may have places that the tip lacks.
            for (std::sregex_iterator value(tip.begin(), tip.end(), placeholder), end; value != end; ++value)
                EXPECT_THAT(row.at("name1"), testing::HasSubstr(value->str())) << table << " " << id;
        }
    }
}

TEST_F(ShippedData, ParallelListsAreEquallyLong) {
    for (const std::string lists :
         {"DeckConfig cardId amount", "HerogrowConfig choupai mp", "MonsterConfig equipID equipAmount",
          "BuildingConfig goldGain goldWarehouse", "Server/BountyConfig areas diamonds items"}) {
        // The first word is the table, the second the column that sets the length, and the rest
        // are measured against it. For BountyConfig, `diamonds` and `items` must each have as many
        // elements as `areas`.
        const Words names = Split(lists, ' ');
        for (const auto& [id, row] : ReadSheet(names[0]).rows)
            for (const std::string& column : std::span(names).subspan(2))
                EXPECT_EQ(Split(row.at(column), '|').size(), Split(row.at(names[1]), '|').size()) << lists << " " << id;
    }
}

}  // namespace
