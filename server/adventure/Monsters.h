// Which monsters roam a run, and how strong an area makes them.
#pragma once

#include "server/adventure/Run.h"
#include "server/battle/BattleSetup.h"

namespace Server {

// One of that level, or as near to it as there is, that the run has not had yet if possible. A monster in an area's
// unlockMonster roams only once that area is cleared.
int DrawMonster(Run& run, int level, bool isBoss);

// The area's lifeRate, such as "+40%", raises the monster's health by that much and its damage by half as much.
Fighter MonsterIn(int areaId, int monsterId);

}  // namespace Server
