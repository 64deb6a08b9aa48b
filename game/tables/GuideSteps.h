// The tutorial steps that a screen treats in a way of its own.
#pragma once

namespace GuideStep {

enum Id {
    TakeCard = 6003,      // a click on a card opens no popup
    UpgradeCard = 60021,  // in the upgrade popup
    EndOfRun = 10003,     // the last that can be skipped
    Homecoming = 10004,   // it waits for the hub, however many battles come first
    OpenHeroes = 10005,
    FirstOfPage1 = 100000,
    Shop = 100002,
    Buildings = 100003,
    Gift = 100004,
    Miner = 100005,
    FirstOfHub = 100006,  // the hub's buttons, one a step
    TurnPage = 100010,
    HeroGround = 100011,
    Ladder = 100012,
    Rank = 100013,
    Dungeon = 100014,
};

}  // namespace GuideStep
