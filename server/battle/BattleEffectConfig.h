// What cards, tokens, skills and runes do, one step a row. docs/BATTLES.md describes the columns.
#pragma once

#include "framework/config/ConfigTable.h"
#include "game/tables/Tables.h"

struct BattleEffectConfigItem {
    int id = 0;
    std::string source;
    int sourceId = 0;
    std::string when;
    std::string condition;
    std::string action;
    std::string target;
    std::string amount;
    std::string times;
    std::vector<int> what;

    CONFIG_COLUMNS(id, source, sourceId, when, condition, action, target, amount, times, what)
};

struct BattleEffectConfig : ConfigTable<BattleEffectConfig, BattleEffectConfigItem> {
    static constexpr ConfigAttribute attribute{"BattleEffectConfig", "Config/Server/BattleEffectConfig.csv"};
};
inline const Tables::ServerTable kBattleEffectConfig(BattleEffectConfig::store());
