// The card types and their card backgrounds.
#pragma once

#include "framework/config/ConfigTable.h"

// One type's row; CardConfigItem.type refers to it by `id`, while `index` is a separate text.
struct CardTypeConfigItem {
    int id = 0;
    std::string index;
    std::string name;
    std::string picture;

    CONFIG_COLUMNS(id, index, name, picture)
};

struct CardTypeConfig : ConfigTable<CardTypeConfig, CardTypeConfigItem> {
    static constexpr ConfigAttribute attribute{"CardTypeConfig", "Config/CardTypeConfig.csv"};
};
