// The levels of hero training: each row holds a level's bonuses and the price of the step to the next level.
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
};
