// The missions of a run.
#pragma once

#include "framework/config/ConfigTable.h"

// Holds number, numberWeight and gold as three separate lists, with no check here that their
// lengths agree, and a description that is a template to fill before it is shown.
struct MissionConfigItem {
    int id = 0;
    std::string name;
    std::vector<int> number;
    std::vector<int> numberWeight;
    std::vector<int> gold;
    int weight = 0;
    int isboss = 0;
    std::string desc;  // {0} the target

    CONFIG_COLUMNS(id, name, number, numberWeight, gold, weight, isboss, desc)
};

struct MissionConfig : ConfigTable<MissionConfig, MissionConfigItem> {
    static constexpr ConfigAttribute attribute{"MissionConfig", "Config/MissionConfig.csv"};
};
