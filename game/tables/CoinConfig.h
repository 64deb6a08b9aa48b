// The currencies, as their tips describe them.
#pragma once

#include "framework/config/ConfigTable.h"

struct CoinConfigItem {
    int id = 0;
    std::string name;
    std::string desc;

    CONFIG_COLUMNS(id, name, desc)
};

struct CoinConfig : ConfigTable<CoinConfig, CoinConfigItem> {
    static constexpr ConfigAttribute attribute{"CoinConfig", "Config/CoinConfig.csv"};
};
