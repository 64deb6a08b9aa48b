// Questions and answers about the game.
#pragma once

#include "framework/config/ConfigTable.h"

// One question with its answer in `description`; `heroid` stays 0 unless the row gives a hero.
struct AskConfigItem {
    int id = 0;
    std::string ask;
    std::string description;
    int type = 0;
    std::string tabname;
    int heroid = 0;

    CONFIG_COLUMNS(id, ask, description, type, tabname, heroid)
};

struct AskConfig : ConfigTable<AskConfig, AskConfigItem> {
    static constexpr ConfigAttribute attribute{"AskConfig", "Config/AskConfig.csv"};
};
