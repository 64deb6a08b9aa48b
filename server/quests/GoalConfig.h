// Which tally (server/quests/Tallies.h) each step of the main quest and each achievement watches.
#pragma once

#include "framework/config/ConfigTable.h"
#include "game/tables/Tables.h"

struct GoalConfigItem {
    int id = 0;  // of MainTaskConfig or AchievementConfig
    std::string measure;
    int target = 0;

    CONFIG_COLUMNS(id, measure, target)
};

struct MainTaskGoalConfig : ConfigTable<MainTaskGoalConfig, GoalConfigItem> {
    static constexpr ConfigAttribute attribute{"MainTaskGoalConfig", "Config/Server/MainTaskGoalConfig.csv"};
};
inline const Tables::ServerTable kMainTaskGoalConfig(MainTaskGoalConfig::store());

struct AchievementGoalConfig : ConfigTable<AchievementGoalConfig, GoalConfigItem> {
    static constexpr ConfigAttribute attribute{"AchievementGoalConfig", "Config/Server/AchievementGoalConfig.csv"};
};
inline const Tables::ServerTable kAchievementGoalConfig(AchievementGoalConfig::store());
