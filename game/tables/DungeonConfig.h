// The dungeon's levels.
#pragma once

#include "framework/config/ConfigTable.h"

// A row of plain numbers that all start at 0, tied to its CSV by the table's attribute;
// Tables::LoadAll fills the table and Tables::ClearAll empties it.
struct DungeonConfigItem {
    int id = 0;
    int level = 0;
    float health = 0;
    float damage = 0;
    int point = 0;
    int exp = 0;
    int repeat = 0;  // 1: marked as repeatable

    CONFIG_COLUMNS(id, level, health, damage, point, exp, repeat)
};

struct DungeonConfig : ConfigTable<DungeonConfig, DungeonConfigItem> {
    static constexpr ConfigAttribute attribute{"DungeonConfig", "Config/DungeonConfig.csv"};
};
