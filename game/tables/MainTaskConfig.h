// The steps of the main quest.
#pragma once

#include "framework/config/ConfigTable.h"

struct MainTaskConfigItem {
    int id = 0;
    std::string name;
    std::string description;
    int nextTaskID = 0;
    int gold = 0;
    std::string oepnPanel;  // screen of the go button with an optional _parameter

    CONFIG_COLUMNS(id, name, description, nextTaskID, gold, oepnPanel)
};

struct MainTaskConfig : ConfigTable<MainTaskConfig, MainTaskConfigItem> {
    static constexpr ConfigAttribute attribute{"MainTaskConfig", "Config/MainTaskConfig.csv"};
};
