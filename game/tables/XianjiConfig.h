// The offerings of a run.
#pragma once

#include "framework/config/ConfigTable.h"

struct XianjiConfigItem {
    int id = 0;
    std::string name;
    std::string effect;
    int moreGet = 0;
    int type = 0;
    int evt = 0;         // 1: a blessing rather than a curse
    int building = 0;    // BuildingConfig id needed or 0
    int buildingLv = 0;  // level needed of that building
    std::string tips;
    std::string picture;

    CONFIG_COLUMNS(id, name, effect, moreGet, type, evt, building, buildingLv, tips, picture)
};

struct XianjiConfig : ConfigTable<XianjiConfig, XianjiConfigItem> {
    static constexpr ConfigAttribute attribute{"XianjiConfig", "Config/XianjiConfig.csv"};
};
