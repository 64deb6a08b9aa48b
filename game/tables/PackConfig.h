// The rune boxes and packs.
#pragma once

#include "framework/config/ConfigTable.h"

struct PackConfigItem {
    int id = 0;
    std::string name;
    int ke = 0;  // gold price
    float off = 0;
    std::vector<std::string> desc;  // lines of the purchase screen
    std::string rewardDesc;
    std::string picture;
    std::string pictureLibao;  // shown on item views and when it opens

    CONFIG_COLUMNS(id, name, ke, off, desc, rewardDesc, picture, pictureLibao)
};

struct PackConfig : ConfigTable<PackConfig, PackConfigItem> {
    static constexpr ConfigAttribute attribute{"PackConfig", "Config/PackConfig.csv"};
};
