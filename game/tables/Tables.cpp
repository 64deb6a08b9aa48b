/*
 * Keeps the list of config tables and fills or empties them together. LoadAll walks the fixed list
 * from All and then the tables registered through ServerTable, asks a Source for the text at each
 * path and hands it to ConfigLoader. The language changes paths for the fixed list alone. A table
 * whose text is absent or fails to parse does not stop the rest, so a load can end with some
 * tables filled and others not. Register server tables before calling LoadAll, as later ones wait
 * for the next call.
 */
#include "game/tables/Tables.h"

#include <fstream>
#include <sstream>

#include "framework/config/ConfigLoader.h"
#include "game/tables/ACardConfig.h"
#include "game/tables/AbilityConfig.h"
#include "game/tables/AchievementConfig.h"
#include "game/tables/AdeckConfig.h"
#include "game/tables/AdvanAreaConfig.h"
#include "game/tables/AfEventConfig.h"
#include "game/tables/AskConfig.h"
#include "game/tables/BuildingConfig.h"
#include "game/tables/CardConfig.h"
#include "game/tables/CardRaceConfig.h"
#include "game/tables/CardTypeConfig.h"
#include "game/tables/CardlockConfig.h"
#include "game/tables/CoinConfig.h"
#include "game/tables/DeckConfig.h"
#include "game/tables/DmgTypeConfig.h"
#include "game/tables/DropConfig.h"
#include "game/tables/DungeonConfig.h"
#include "game/tables/DungeonRewardConfig.h"
#include "game/tables/DungeondailyConfig.h"
#include "game/tables/DungeonmonthConfig.h"
#include "game/tables/ElementConfig.h"
#include "game/tables/EventCardConfig.h"
#include "game/tables/FirstadvConfig.h"
#include "game/tables/GiftConfig.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/HeroIncConfig.h"
#include "game/tables/HerochallenceConfig.h"
#include "game/tables/HerogrowConfig.h"
#include "game/tables/ItemConfig.h"
#include "game/tables/LanguageConfig.h"
#include "game/tables/LevelUpConfig.h"
#include "game/tables/MainTaskConfig.h"
#include "game/tables/MercenaryCardConfig.h"
#include "game/tables/MercenaryConfig.h"
#include "game/tables/MinerConfig.h"
#include "game/tables/MissionConfig.h"
#include "game/tables/MonsterConfig.h"
#include "game/tables/MonsterRaceConfig.h"
#include "game/tables/OptionsConfig.h"
#include "game/tables/PackConfig.h"
#include "game/tables/PvpdailyConfig.h"
#include "game/tables/PvpmonthConfig.h"
#include "game/tables/PvprewardConfig.h"
#include "game/tables/PvprobotConfig.h"
#include "game/tables/RuneConfig.h"
#include "game/tables/RuneLevelConfig.h"
#include "game/tables/SkillConfig.h"
#include "game/tables/TokenConfig.h"
#include "game/tables/TutorialConfig.h"
#include "game/tables/ValueConfig.h"
#include "game/tables/WantedMissionConfig.h"
#include "game/tables/XianjiConfig.h"
#include "game/tables/YuekaConfig.h"
#include "game/tables/zh.h"
#include "platform/base/Log.h"

namespace Tables {
namespace {

template <class... Table>
std::vector<TableStore*> StoresOf() {
    return {&Table::store()...};
}

// The list is a local static, built on first use, so a ServerTable made during static
// initialization finds it ready in whatever order the source files are initialized.
std::vector<TableStore*>& ServerTables() {
    static std::vector<TableStore*> tables;
    return tables;
}

void Load(TableStore& table, const std::string& path, const Source& source) {
    const auto content = source(path);
    // With no text the table keeps the rows it already had, and nothing is logged.
    if (!content) return;
    // A parse error is caught per table, so the loops in LoadAll go on to the next one.
    try {
        ConfigLoader::Load(*content, table);
    } catch (const std::exception& failure) {
        Log::Error("{0} config read error", std::filesystem::path(path).stem().string());
        Log::Info(failure.what());
    }
}

}  // namespace

// Built once, on the first call. A new table has to be added to this list, or LoadAll and ClearAll
// pass it by unless a ServerTable registers it.
const std::vector<TableStore*>& All() {
    static const auto tables =
        StoresOf<AbilityConfig, ACardConfig, AchievementConfig, AdeckConfig, AdvanAreaConfig, AfEventConfig, AskConfig,
                 BuildingConfig, CardConfig, CardlockConfig, CardRaceConfig, CardTypeConfig, CoinConfig, DeckConfig,
                 DmgTypeConfig, DropConfig, DungeonConfig, DungeondailyConfig, DungeonmonthConfig, DungeonRewardConfig,
                 ElementConfig, EventCardConfig, FirstadvConfig, GiftConfig, HerochallenceConfig, HeroConfig,
                 HerogrowConfig, HeroIncConfig, ItemConfig, LanguageConfig, LevelUpConfig, MainTaskConfig,
                 MercenaryCardConfig, MercenaryConfig, MinerConfig, MissionConfig, MonsterConfig, MonsterRaceConfig,
                 OptionsConfig, PackConfig, PvpdailyConfig, PvpmonthConfig, PvprewardConfig, PvprobotConfig, RuneConfig,
                 RuneLevelConfig, SkillConfig, TokenConfig, TutorialConfig, ValueConfig, WantedMissionConfig,
                 XianjiConfig, YuekaConfig, zh>();
    return tables;
}

std::string PathFor(std::string_view path, std::string_view language) {
    const size_t slash = path.find('/');
    // Other languages, and a path without a slash, keep the path as it is. For English,
    // "Config/DungeonConfig.csv" becomes "Config/Language/DungeonConfig.csv".
    if (language != kEnglish || slash == path.npos) return std::string(path);
    const std::string_view rest = path.substr(slash + 1);
    return Format("Config/Language/{0}", rest.substr(0, rest.find('/')));
}

void LoadAll(std::string_view language, const Source& source) {
    for (TableStore* table : All()) Load(*table, PathFor(table->attribute().path, language), source);
    for (TableStore* table : ServerTables()) Load(*table, std::string(table->attribute().path), source);
}

// Drops the rows but keeps the registrations, so a later LoadAll fills the same tables again.
void ClearAll() {
    for (TableStore* table : All()) table->Replace({});
    for (TableStore* table : ServerTables()) table->Replace({});
}

Source FromFolder(std::filesystem::path root) {
    // The closure owns the root path, so the Source stays usable after this call returns.
    return [root = std::move(root)](const std::string& path) -> std::optional<std::string> {
        const std::ifstream file(root / path, std::ios::binary);
        if (!file) return std::nullopt;
        std::ostringstream text;
        // An empty file puts nothing in the stream, yet str() still gives an empty string, so it
        // counts as found content, unlike a file that cannot be opened.
        text << file.rdbuf();
        return std::move(text).str();
    };
}

// Stores the table's address with no way to remove it, so the table must outlive later LoadAll and
// ClearAll calls; registering it twice loads it twice.
ServerTable::ServerTable(TableStore& table) { ServerTables().push_back(&table); }

}  // namespace Tables
