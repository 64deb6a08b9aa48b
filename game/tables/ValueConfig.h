// Tuning values by id.
#pragma once

#include "framework/config/ConfigTable.h"

struct ValueConfigItem {
    int id = 0;
    int value = 0;
    std::vector<float> value2;
    std::vector<int> value3;  // ids or amounts
    std::string text;         // an animation name

    CONFIG_COLUMNS(id, value, value2, value3, text)
};

struct ValueConfig : ConfigTable<ValueConfig, ValueConfigItem> {
    static constexpr ConfigAttribute attribute{"ValueConfig", "Config/ValueConfig.csv"};
};
