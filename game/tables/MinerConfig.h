// The miner's jobs.
#pragma once

#include "framework/config/ConfigTable.h"

// Puts a job's price, duration and find in one row; the find is a bare id, so its contents take a
// second lookup in PackConfig.
struct MinerConfigItem {
    int id = 0;
    std::string name;
    int cost = 0;      // gold
    int timeneed = 0;  // seconds
    std::string desc;
    int packid = 0;  // PackConfig id found

    CONFIG_COLUMNS(id, name, cost, timeneed, desc, packid)
};

struct MinerConfig : ConfigTable<MinerConfig, MinerConfigItem> {
    static constexpr ConfigAttribute attribute{"MinerConfig", "Config/MinerConfig.csv"};
};
