// Every text of the screens, by id; read it through Text::Get.
#pragma once

#include "framework/config/ConfigTable.h"

struct zhItem {
    int id = 0;
    std::string name;

    CONFIG_COLUMNS(id, name)
};

struct zh : ConfigTable<zh, zhItem> {
    static constexpr ConfigAttribute attribute{"zh", "Config/zh.csv"};
};
