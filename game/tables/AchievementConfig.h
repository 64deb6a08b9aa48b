// The achievements.
#pragma once

#include "framework/config/ConfigTable.h"

// One achievement's row, with numbers at 0 and texts empty until they are filled.
struct AchievementConfigItem {
    int id = 0;
    std::string name;
    std::string description;
    std::vector<int> requirement;  // the target comes first
    int gold = 0;
    int diamond = 0;
    int page = 0;  // tab from 1

    // Names the members in the order of their declaration; a new column belongs in both places.
    CONFIG_COLUMNS(id, name, description, requirement, gold, diamond, page)
};

struct AchievementConfig : ConfigTable<AchievementConfig, AchievementConfigItem> {
    static constexpr ConfigAttribute attribute{"AchievementConfig", "Config/AchievementConfig.csv"};
};
