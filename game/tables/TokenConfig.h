// The buffs and debuffs of a battle.
#pragma once

#include "framework/config/ConfigTable.h"

struct TokenConfigItem {
    int id = 0;
    std::string name;
    std::string desc;  // filled with Var
    int enjoyHP = 0;
    int enjoyDamge = 0;
    std::vector<float> Var;
    std::vector<std::string> VarType;
    std::string bufftype;  // 1: a buff
    std::string race;
    int isFeature = 0;  // 1: a trait rather than a status
    int hideNumber = 0;
    std::string picture;

    CONFIG_COLUMNS(id, name, desc, enjoyHP, enjoyDamge, Var, VarType, bufftype, race, isFeature, hideNumber, picture)
};

struct TokenConfig : ConfigTable<TokenConfig, TokenConfigItem> {
    static constexpr ConfigAttribute attribute{"TokenConfig", "Config/TokenConfig.csv"};
};
