// The experience that a hero needs for each level of a run.
#pragma once

#include "framework/config/ConfigTable.h"

struct LevelUpConfigItem {
    int id = 0;
    int innerExpneed = 0;

    CONFIG_COLUMNS(id, innerExpneed)
};

struct LevelUpConfig : ConfigTable<LevelUpConfig, LevelUpConfigItem> {
    static constexpr ConfigAttribute attribute{"LevelUpConfig", "Config/LevelUpConfig.csv"};
};
