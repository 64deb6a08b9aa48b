// The abilities that heroes use on the adventure map.
#pragma once

#include "framework/config/ConfigTable.h"

struct AbilityConfigItem {
    int id = 0;
    std::string name;
    std::string desc;
    int cold = 0;  // cooldown
    std::string picture;

    CONFIG_COLUMNS(id, name, desc, cold, picture)
};

struct AbilityConfig : ConfigTable<AbilityConfig, AbilityConfigItem> {
    static constexpr ConfigAttribute attribute{"AbilityConfig", "Config/AbilityConfig.csv"};
};
