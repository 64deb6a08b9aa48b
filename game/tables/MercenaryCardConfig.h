// Pools of random mercenary cards.
#pragma once

#include "framework/config/ConfigTable.h"

// Ties an id to a list of ints that starts empty, so code that draws from it must allow for no
// entries.
struct MercenaryCardConfigItem {
    int id = 0;
    std::vector<int> randomcard;

    CONFIG_COLUMNS(id, randomcard)
};

struct MercenaryCardConfig : ConfigTable<MercenaryCardConfig, MercenaryCardConfigItem> {
    static constexpr ConfigAttribute attribute{"MercenaryCardConfig", "Config/MercenaryCardConfig.csv"};
};
