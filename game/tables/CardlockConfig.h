// The locked cards of the collection; the first condition above 0 is the one that applies.
#pragma once

#include "framework/config/ConfigTable.h"

struct CardlockConfigItem {
    int id = 0;
    std::string unlockCard;
    int cardId = 0;
    std::string desc;  // {0} hero name and {1} the number needed
    int hero = 0;
    int heroWin = 0;       // missions completed with the hero
    int heroDmglevel = 0;  // damage training level
    int heroHplevel = 0;   // health training level
    int unlockneed = 0;    // diamonds that unlock it at once

    CONFIG_COLUMNS(id, unlockCard, cardId, desc, hero, heroWin, heroDmglevel, heroHplevel, unlockneed)
};

struct CardlockConfig : ConfigTable<CardlockConfig, CardlockConfigItem> {
    static constexpr ConfigAttribute attribute{"CardlockConfig", "Config/CardlockConfig.csv"};
};
