// The ladder's monthly rewards by rank.
#pragma once

#include "framework/config/ConfigTable.h"

struct PvpmonthConfigItem {
    int id = 0;
    std::vector<int> rank;    // first and last place
    std::vector<int> reward;  // ladder coins and mercenary coins and diamonds

    CONFIG_COLUMNS(id, rank, reward)
};

struct PvpmonthConfig : ConfigTable<PvpmonthConfig, PvpmonthConfigItem> {
    static constexpr ConfigAttribute attribute{"PvpmonthConfig", "Config/PvpmonthConfig.csv"};
};
