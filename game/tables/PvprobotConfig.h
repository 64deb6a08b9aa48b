// The ladder's robot opponents.
#pragma once

#include "framework/config/ConfigTable.h"

// Describes an opponent in one row: a hero, battle numbers and three lists. cardlist and equiplist
// hold ints but runelist holds strings, so code that walks the lists cannot treat the runes like
// the other two.
struct PvprobotConfigItem {
    int id = 0;
    int heroid = 0;
    int heroattack = 0;
    int herohp = 0;
    int hp = 0;
    int mp = 0;
    int equip = 0;
    int bagmax = 0;
    int drawncard = 0;
    std::vector<int> cardlist;
    std::vector<int> equiplist;
    std::vector<std::string> runelist;
    std::string name;

    CONFIG_COLUMNS(id, heroid, heroattack, herohp, hp, mp, equip, bagmax, drawncard, cardlist, equiplist, runelist,
                   name)
};

struct PvprobotConfig : ConfigTable<PvprobotConfig, PvprobotConfigItem> {
    static constexpr ConfigAttribute attribute{"PvprobotConfig", "Config/PvprobotConfig.csv"};
};
