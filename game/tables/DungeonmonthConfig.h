// The dungeon's monthly rewards by rank.
#pragma once

#include "framework/config/ConfigTable.h"

struct DungeonmonthConfigItem {
    int id = 0;
    std::vector<int> rank;    // first and last place
    std::vector<int> reward;  // dungeon diamonds and diamonds

    CONFIG_COLUMNS(id, rank, reward)
};

struct DungeonmonthConfig : ConfigTable<DungeonmonthConfig, DungeonmonthConfigItem> {
    static constexpr ConfigAttribute attribute{"DungeonmonthConfig", "Config/DungeonmonthConfig.csv"};
};
