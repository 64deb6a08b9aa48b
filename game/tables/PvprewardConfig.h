// The goods of the ladder's exchange.
#pragma once

#include "framework/config/ConfigTable.h"

struct PvprewardConfigItem {
    int id = 0;
    int cost = 0;  // in ladder coins
    std::string rarity;
    int amount = 0;
    int canrepeat = 0;
    int rewardtype = 0;  // a GameConst::RewardType

    CONFIG_COLUMNS(id, cost, rarity, amount, canrepeat, rewardtype)
};

struct PvprewardConfig : ConfigTable<PvprewardConfig, PvprewardConfigItem> {
    static constexpr ConfigAttribute attribute{"PvprewardConfig", "Config/PvprewardConfig.csv"};
};
