// The village's buildings; each has the id of the area that unlocks it.
#pragma once

#include "framework/config/ConfigTable.h"

struct BuildingConfigItem {
    int id = 0;
    std::string name;
    int unlockLevel = 0;  // above 0: needs its area
    int hero1 = 0;
    int hero2 = 0;
    int opencost = 0;
    int xuezuanOpen = 0;  // 1: opencost is in diamonds
    int xuezuanLiji = 0;  // diamonds that open it early
    int herocost = 0;
    int heroXuezuan = 0;        // 1: herocost is in diamonds
    std::vector<int> buffCost;  // gold to upgrade from each level
    std::string upEffect;       // {0} the value of var
    std::vector<float> var;     // by level
    std::vector<std::string> upEffect2;
    std::vector<int> var2;           // by level: position from 1 in upEffect2 or 0
    std::vector<int> goldGain;       // an hour by level
    std::vector<int> goldWarehouse;  // capacity by level
    std::string anim;
    std::string lockpicture;

    CONFIG_COLUMNS(id, name, unlockLevel, hero1, hero2, opencost, xuezuanOpen, xuezuanLiji, herocost, heroXuezuan,
                   buffCost, upEffect, var, upEffect2, var2, goldGain, goldWarehouse, anim, lockpicture)
};

struct BuildingConfig : ConfigTable<BuildingConfig, BuildingConfigItem> {
    static constexpr ConfigAttribute attribute{"BuildingConfig", "Config/BuildingConfig.csv"};

    // Empty when no building houses the hero.
    static Row OfHero(int heroId) {
        return First([=](const Item& building) { return building.hero1 == heroId || building.hero2 == heroId; });
    }
};
