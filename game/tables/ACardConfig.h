// The kinds of cell on an adventure map.
#pragma once

#include "framework/config/ConfigTable.h"

struct ACardConfigItem {
    int id = 0;
    std::string name;
    std::string desc;
    int cost = 0;
    int costInce = 0;
    int onlyone = 0;
    int maxHPdec = 0;
    std::string hint;  // title of the screen that it opens
    std::string anim;
    std::vector<int> options;  // OptionsConfig ids
    int typewindows = 0;       // 5: card removal / 6: card upgrade
    int usetimes = 0;
    std::string bigpicture;

    CONFIG_COLUMNS(id, name, desc, cost, costInce, onlyone, maxHPdec, hint, anim, options, typewindows, usetimes,
                   bigpicture)
};

struct ACardConfig : ConfigTable<ACardConfig, ACardConfigItem> {
    static constexpr ConfigAttribute attribute{"ACardConfig", "Config/ACardConfig.csv"};
};
