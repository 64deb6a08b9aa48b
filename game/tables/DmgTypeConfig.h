// The kinds of damage.
#pragma once

#include "framework/config/ConfigTable.h"

struct DmgTypeConfigItem {
    int id = 0;
    std::string name;
    std::vector<std::string> anim;  // hit effects in playing order

    CONFIG_COLUMNS(id, name, anim)
};

struct DmgTypeConfig : ConfigTable<DmgTypeConfig, DmgTypeConfigItem> {
    static constexpr ConfigAttribute attribute{"DmgTypeConfig", "Config/DmgTypeConfig.csv"};
};
