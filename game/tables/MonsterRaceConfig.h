// The names of the monster races.
#pragma once

#include "framework/config/ConfigTable.h"

// Pairs an id with a name and holds nothing else, so a lookup by id gives the whole entry.
struct MonsterRaceConfigItem {
    int id = 0;
    std::string name;

    CONFIG_COLUMNS(id, name)
};

struct MonsterRaceConfig : ConfigTable<MonsterRaceConfig, MonsterRaceConfigItem> {
    static constexpr ConfigAttribute attribute{"MonsterRaceConfig", "Config/MonsterRaceConfig.csv"};
};
