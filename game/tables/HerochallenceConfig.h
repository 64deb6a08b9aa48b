// Groups of hero challenges.
#pragma once

#include "framework/config/ConfigTable.h"

// Groups challenge ids and pictures under one row; the two lists are separate and no check here
// makes them equally long, so test both before pairing entries.
struct HerochallenceConfigItem {
    int id = 0;
    std::string name;
    std::vector<int> classChallenceid;
    std::vector<std::string> classChallencepicture;

    CONFIG_COLUMNS(id, name, classChallenceid, classChallencepicture)
};

struct HerochallenceConfig : ConfigTable<HerochallenceConfig, HerochallenceConfigItem> {
    static constexpr ConfigAttribute attribute{"HerochallenceConfig", "Config/HerochallenceConfig.csv"};
};
