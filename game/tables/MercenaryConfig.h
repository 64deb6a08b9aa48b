// The mercenaries for hire.
#pragma once

#include "framework/config/ConfigTable.h"

struct MercenaryConfigItem {
    int id = 0;
    std::vector<int> card;  // CardConfig id by level
    int goldcost = 0;       // to hire
    int upgradeCost = 0;    // in mercenary coins
    int buildingNeed = 0;   // BuildingConfig id
    int mercenaryNeed = 0;  // to be hired first or 0
    int price = 0;
    std::string picture;
    std::string pictureSmall;

    CONFIG_COLUMNS(id, card, goldcost, upgradeCost, buildingNeed, mercenaryNeed, price, picture, pictureSmall)
};

struct MercenaryConfig : ConfigTable<MercenaryConfig, MercenaryConfigItem> {
    static constexpr ConfigAttribute attribute{"MercenaryConfig", "Config/MercenaryConfig.csv"};
};
