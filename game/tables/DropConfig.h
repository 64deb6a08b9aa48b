// The gold and experience that monsters drop.
#pragma once

#include "framework/config/ConfigTable.h"

struct DropConfigItem {
    int id = 0;
    int level = 0;  // monster level
    int isBoss = 0;
    int gold = 0;
    int exp = 0;
    float tiem = 0;

    CONFIG_COLUMNS(id, level, isBoss, gold, exp, tiem)
};

struct DropConfig : ConfigTable<DropConfig, DropConfigItem> {
    static constexpr ConfigAttribute attribute{"DropConfig", "Config/DropConfig.csv"};

    // Empty when monsters of that level drop nothing.
    static Row ForMonster(int level, bool isBoss) {
        return First([=](const Item& drop) { return drop.level == level && (drop.isBoss == 1) == isBoss; });
    }
};
