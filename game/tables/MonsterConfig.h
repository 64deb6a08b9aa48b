// The monsters, in the order of the collection book.
#pragma once

#include "framework/config/ConfigTable.h"

// Gathers a monster's battle numbers, texts and references in one row. Tokens, the skill and the
// starting deck are held as bare ids, so each takes a lookup in its own table, and a skillid of 0
// means there is none to look up. equipID and equipAmount are separate lists whose lengths are not
// compared here.
struct MonsterConfigItem {
    int id = 0;
    std::string name;
    std::string subdue;
    int subdueID = 0;
    std::vector<int> race;
    int firstBlood = 0;
    int LEVEL = 0;
    int cardDraw = 0;
    int baseHP = 0;
    std::vector<int> mark;  // TokenConfig ids
    std::vector<int> equipID;
    std::vector<int> equipAmount;
    std::string skill;
    int skillid = 0;  // SkillConfig id or 0
    int skillCold = 0;
    int mana = 0;
    int isBoss = 0;
    std::string desc;
    std::string anim;
    int startcard = 0;  // DeckConfig id
    int iflock = 0;

    CONFIG_COLUMNS(id, name, subdue, subdueID, race, firstBlood, LEVEL, cardDraw, baseHP, mark, equipID, equipAmount,
                   skill, skillid, skillCold, mana, isBoss, desc, anim, startcard, iflock)
};

struct MonsterConfig : ConfigTable<MonsterConfig, MonsterConfigItem> {
    static constexpr ConfigAttribute attribute{"MonsterConfig", "Config/MonsterConfig.csv"};
};
