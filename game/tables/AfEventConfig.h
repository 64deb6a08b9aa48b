// The names of analytics events.
#pragma once

#include "framework/config/ConfigTable.h"

// One event's row, which keeps two separate names, `afname` and `umname`, beside its description
// and argument.
struct AfEventConfigItem {
    int id = 0;
    std::string desc;
    std::string afname;
    std::string umname;
    std::string arg;

    CONFIG_COLUMNS(id, desc, afname, umname, arg)
};

struct AfEventConfig : ConfigTable<AfEventConfig, AfEventConfigItem> {
    static constexpr ConfigAttribute attribute{"AfEventConfig", "Config/AfEventConfig.csv"};
};
