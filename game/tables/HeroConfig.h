// The heroes, in the order of every hero list.
#pragma once

#include "framework/config/ConfigTable.h"

struct HeroConfigItem {
    int id = 0;
    std::string name;
    int dmgneed = 0;  // ItemConfig id that trains damage
    int hpneed = 0;   // ItemConfig id that trains health
    std::string desc;
    std::vector<int> growthPath;
    std::string abillty;
    int abilltyID = 0;  // AbilityConfig id
    std::string skill1;
    int skill1ID = 0;  // SkillConfig id
    std::string skill2;
    int skill2ID = 0;  // SkillConfig id
    std::string anim;
    int startcard = 0;  // DeckConfig id
    std::string smallpicture;
    std::string smallpicturelock;

    CONFIG_COLUMNS(id, name, dmgneed, hpneed, desc, growthPath, abillty, abilltyID, skill1, skill1ID, skill2, skill2ID,
                   anim, startcard, smallpicture, smallpicturelock)
};

struct HeroConfig : ConfigTable<HeroConfig, HeroConfigItem> {
    static constexpr ConfigAttribute attribute{"HeroConfig", "Config/HeroConfig.csv"};
};
