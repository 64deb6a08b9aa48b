// The tutorial steps that the hub and the village pages show in a way of their own.
#pragma once

namespace GuideStep {

enum Id {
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
