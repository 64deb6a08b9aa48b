// The dungeon's daily rewards by rank.
#pragma once

#include "framework/config/ConfigTable.h"

struct DungeondailyConfigItem {
    int id = 0;
    std::vector<int> rank;  // first and last place
    int reward = 0;         // dungeon exp

    CONFIG_COLUMNS(id, rank, reward)
};

struct DungeondailyConfig : ConfigTable<DungeondailyConfig, DungeondailyConfigItem> {
    static constexpr ConfigAttribute attribute{"DungeondailyConfig", "Config/DungeondailyConfig.csv"};
};
