// The ladder's daily rewards by rank.
#pragma once

#include "framework/config/ConfigTable.h"

struct PvpdailyConfigItem {
    int id = 0;
    std::vector<int> rank;  // first and last place
    int reward = 0;

    CONFIG_COLUMNS(id, rank, reward)
};

struct PvpdailyConfig : ConfigTable<PvpdailyConfig, PvpdailyConfigItem> {
    static constexpr ConfigAttribute attribute{"PvpdailyConfig", "Config/PvpdailyConfig.csv"};
};
