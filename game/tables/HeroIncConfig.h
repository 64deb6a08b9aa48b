// The levels of hero training.
#pragma once

#include "framework/config/ConfigTable.h"

struct HeroIncConfigItem {
    int id = 0;           // training level
    int dmgItemneed = 0;  // price of the next damage level
    float dmgInc = 0;     // a fraction
    int needtype1 = 0;    // 1: paid in gold rather than the hero's item
    int hpItemneed = 0;   // price of the next health level
    float hpInc = 0;      // a fraction
    int needtype2 = 0;    // 1: paid in gold rather than the hero's item
    float tiantiDmg = 0;
    float tiantiHp = 0;

    CONFIG_COLUMNS(id, dmgItemneed, dmgInc, needtype1, hpItemneed, hpInc, needtype2, tiantiDmg, tiantiHp)
};

struct HeroIncConfig : ConfigTable<HeroIncConfig, HeroIncConfigItem> {
    static constexpr ConfigAttribute attribute{"HeroIncConfig", "Config/HeroIncConfig.csv"};

    // The bonus in that column at a training level. The top level has no row, as it has no price: it adds as much as
    // the level before it did.
    static float BonusAt(int level, float Item::*column) {
        if (const Row row = Find(level)) return (*row).*column;
        const Row last = Find(level - 1), before = Find(level - 2);
        if (!last) return 0;
        return before ? 2 * (*last).*column - (*before).*column : (*last).*column;
    }
};
