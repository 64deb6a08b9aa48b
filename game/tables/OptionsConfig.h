// The options that map cells offer.
#pragma once

#include "framework/config/ConfigTable.h"

struct OptionsConfigItem {
    int id = 0;
    std::string name1;     // caption filled with param
    std::string describe;  // tip filled with param
    std::vector<int> param;

    CONFIG_COLUMNS(id, name1, describe, param)
};

struct OptionsConfig : ConfigTable<OptionsConfig, OptionsConfigItem> {
    static constexpr ConfigAttribute attribute{"OptionsConfig", "Config/OptionsConfig.csv"};
};
