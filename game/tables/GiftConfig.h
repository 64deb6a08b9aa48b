// The seven-day, first-purchase, online-time and code gifts.
#pragma once

#include "framework/config/ConfigTable.h"

struct GiftConfigItem {
    int id = 0;
    std::string name;  // for a code gift: the code
    std::string description;
    int type = 0;                      // 1 seven-day / 2 first purchase / 3 online time / 4 code
    std::vector<int> requirements;     // login days or seconds online
    std::vector<std::string> rewards;  // each an item type and its fields joined by colons
    std::string afname;                // analytics event

    CONFIG_COLUMNS(id, name, description, type, requirements, rewards, afname)
};

struct GiftConfig : ConfigTable<GiftConfig, GiftConfigItem> {
    static constexpr ConfigAttribute attribute{"GiftConfig", "Config/GiftConfig.csv"};
};
