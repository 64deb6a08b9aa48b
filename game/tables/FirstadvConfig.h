// The cells of a player's first run.
#pragma once

#include "framework/config/ConfigTable.h"

// Mixes single numbers and lists among its para columns: para2, para3 and para6 are lists that may
// be empty, while the other three hold one int that starts at 0.
struct FirstadvConfigItem {
    int id = 0;
    int acardid = 0;
    int para1 = 0;
    std::vector<int> para2;
    std::vector<int> para3;
    int para4 = 0;
    int para5 = 0;
    std::vector<int> para6;

    CONFIG_COLUMNS(id, acardid, para1, para2, para3, para4, para5, para6)
};

struct FirstadvConfig : ConfigTable<FirstadvConfig, FirstadvConfigItem> {
    static constexpr ConfigAttribute attribute{"FirstadvConfig", "Config/FirstadvConfig.csv"};
};
