// The names of the card races.
#pragma once

#include "framework/config/ConfigTable.h"

// One race's row; CardConfigItem.race refers to it by `id`.
struct CardRaceConfigItem {
    int id = 0;
    std::string name;

    CONFIG_COLUMNS(id, name)
};

struct CardRaceConfig : ConfigTable<CardRaceConfig, CardRaceConfigItem> {
    static constexpr ConfigAttribute attribute{"CardRaceConfig", "Config/CardRaceConfig.csv"};
};
