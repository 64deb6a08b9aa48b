// The battle skills.
#pragma once

#include "framework/config/ConfigTable.h"

// Keeps a skill's text as a template apart from the values in var, so a change to the placeholders
// has to be matched there; varType is a separate list of strings beside it.
struct SkillConfigItem {
    int id = 0;
    std::string name;
    int cost = 0;  // mana
    int cold = 0;  // cooldown
    int time = 0;
    std::string desc;  // filled with var
    std::vector<int> var;
    std::vector<std::string> varType;
    int priority = 0;
    std::string picture;

    CONFIG_COLUMNS(id, name, cost, cold, time, desc, var, varType, priority, picture)
};

struct SkillConfig : ConfigTable<SkillConfig, SkillConfigItem> {
    static constexpr ConfigAttribute attribute{"SkillConfig", "Config/SkillConfig.csv"};
};
