// The materials of hero training.
#pragma once

#include "framework/config/ConfigTable.h"

// Describes the materials that HeroConfig's dmgneed and hpneed point to by id, so renumbering rows
// here means changing those two columns as well.
struct ItemConfigItem {
    int id = 0;
    std::string name;
    int heroid = 0;
    int type = 0;
    std::string desc;
    int xuezuan = 0;
    std::string picture;

    CONFIG_COLUMNS(id, name, heroid, type, desc, xuezuan, picture)
};

struct ItemConfig : ConfigTable<ItemConfig, ItemConfigItem> {
    static constexpr ConfigAttribute attribute{"ItemConfig", "Config/ItemConfig.csv"};
};
