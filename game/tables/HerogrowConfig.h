// What each hero has at each level of a run.
#pragma once

#include "framework/config/ConfigTable.h"

struct HerogrowConfigItem {
    int id = 0;                // hero id
    std::vector<int> choupai;  // cards drawn by level
    std::vector<int> mp;       // mana by level

    CONFIG_COLUMNS(id, choupai, mp)
};

struct HerogrowConfig : ConfigTable<HerogrowConfig, HerogrowConfigItem> {
    static constexpr ConfigAttribute attribute{"HerogrowConfig", "Config/HerogrowConfig.csv"};
};
