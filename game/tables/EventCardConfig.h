// Chains of map events.
#pragma once

#include "framework/config/ConfigTable.h"

// Keeps the lists aCard and aCardstage apart in a row, with no check here that their lengths
// agree, so test both before pairing their entries.
struct EventCardConfigItem {
    int id = 0;
    std::string name;
    std::vector<int> aCard;
    std::vector<int> aCardstage;
    int dropCard = 0;
    std::string desc;

    CONFIG_COLUMNS(id, name, aCard, aCardstage, dropCard, desc)
};

struct EventCardConfig : ConfigTable<EventCardConfig, EventCardConfigItem> {
    static constexpr ConfigAttribute attribute{"EventCardConfig", "Config/EventCardConfig.csv"};
};
