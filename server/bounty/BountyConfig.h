// The fights that each kind of bounty offers, one for each position in the lists.
#pragma once

#include "framework/config/ConfigTable.h"
#include "game/tables/Tables.h"

struct BountyConfigItem {
    int id = 0;  // of WantedMissionConfig
    std::vector<int> areas;
    std::vector<int> diamonds;
    std::vector<int> items;  // how many of one of the hero's training items

    CONFIG_COLUMNS(id, areas, diamonds, items)
};

struct BountyConfig : ConfigTable<BountyConfig, BountyConfigItem> {
    static constexpr ConfigAttribute attribute{"BountyConfig", "Config/Server/BountyConfig.csv"};
};
inline const Tables::ServerTable kBountyConfig(BountyConfig::store());
