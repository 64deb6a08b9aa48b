// The adventure areas; their ids run from 101 without a gap.
#pragma once

#include "framework/config/ConfigTable.h"

// One area's row. The monsters to unlock come as a text and an id for the normal one and the boss,
// and as a list of numbers in `unlockMonster`.
struct AdvanAreaConfigItem {
    int id = 0;
    std::string name;
    std::string unlockNormalmonster;
    int unlockNormalmonsterid = 0;
    std::string unlockBossmonster;
    int unlockBossmonsterid = 0;
    std::vector<int> unlockMonster;
    int wantedItems = 0;
    int wantedxuezuan = 0;
    // A count, not a level number, despite the name.
    int levelAmount = 0;  // bosses to beat
    float expMul = 0;
    float rune1Require = 0;
    float rune2Require = 0;
    float rune3Require = 0;
    std::string pictureicon;
    // The first of three backgrounds, one for each floor; the other two are Back2 and Back3.
    std::string pictureBackground;  // floor 1
    std::string Back2;              // floor 2
    std::string Back3;              // floor 3
    std::string lifeRate;           // shown in the area's tip
    std::string Title;
    int TitleCard = 0;
    int reward = 0;
    std::vector<int> classChallence;  // hero ids
    int challengeReward = 0;          // gold for each challenge
    std::string sound;                // music

    // Every member above is named here, in the same order, so a column added to one list must be
    // added to the other.
    CONFIG_COLUMNS(id, name, unlockNormalmonster, unlockNormalmonsterid, unlockBossmonster, unlockBossmonsterid,
                   unlockMonster, wantedItems, wantedxuezuan, levelAmount, expMul, rune1Require, rune2Require,
                   rune3Require, pictureicon, pictureBackground, Back2, Back3, lifeRate, Title, TitleCard, reward,
                   classChallence, challengeReward, sound)
};

// With ids that start at kFirstAreaId and leave no gap, an area's position follows from its id:
// 103 is the third area.
struct AdvanAreaConfig : ConfigTable<AdvanAreaConfig, AdvanAreaConfigItem> {
    static constexpr ConfigAttribute attribute{"AdvanAreaConfig", "Config/AdvanAreaConfig.csv"};
};
