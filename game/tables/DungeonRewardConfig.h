// The goods of the dungeon's exchange.
#pragma once

#include "framework/config/ConfigTable.h"

struct DungeonRewardConfigItem {
    int id = 0;
    int cost = 0;  // in dungeon diamonds
    std::string rarity;
    int amount = 0;
    int canrepeat = 0;
    int rewardtype = 0;  // a GameConst::RewardType

    CONFIG_COLUMNS(id, cost, rarity, amount, canrepeat, rewardtype)
};

struct DungeonRewardConfig : ConfigTable<DungeonRewardConfig, DungeonRewardConfigItem> {
    static constexpr ConfigAttribute attribute{"DungeonRewardConfig", "Config/DungeonRewardConfig.csv"};
};
