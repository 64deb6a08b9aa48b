// The card properties and their cost icons.
#pragma once

#include "framework/config/ConfigTable.h"

// Links an id to a name and a picture; Tables::LoadAll reads the rows from the CSV named in the
// attribute.
struct ElementConfigItem {
    int id = 0;
    std::string name;
    std::string picture;

    CONFIG_COLUMNS(id, name, picture)
};

struct ElementConfig : ConfigTable<ElementConfig, ElementConfigItem> {
    static constexpr ConfigAttribute attribute{"ElementConfig", "Config/ElementConfig.csv"};
};
