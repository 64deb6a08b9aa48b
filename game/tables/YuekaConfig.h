// The month cards.
#pragma once

#include "framework/config/ConfigTable.h"

struct YuekaConfigItem {
    int id = 0;
    int dailyget = 0;    // diamonds a day
    int unlockhero = 0;  // HeroConfig id
    int getxuezuan = 0;  // diamonds at once
    std::string name;

    CONFIG_COLUMNS(id, dailyget, unlockhero, getxuezuan, name)
};

struct YuekaConfig : ConfigTable<YuekaConfig, YuekaConfigItem> {
    static constexpr ConfigAttribute attribute{"YuekaConfig", "Config/YuekaConfig.csv"};
};
