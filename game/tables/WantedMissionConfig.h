// The kinds of bounty.
#pragma once

#include "framework/config/ConfigTable.h"

struct WantedMissionConfigItem {
    int id = 0;
    std::string ytpe;   // name
    int condition = 0;  // the kind whose completions unlock this one
    int count = 0;      // completions needed

    CONFIG_COLUMNS(id, ytpe, condition, count)
};

struct WantedMissionConfig : ConfigTable<WantedMissionConfig, WantedMissionConfigItem> {
    static constexpr ConfigAttribute attribute{"WantedMissionConfig", "Config/WantedMissionConfig.csv"};
};
