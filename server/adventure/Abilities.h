// The heroes' abilities on the map. A cooldown counts won battles.
#pragma once

#include "server/adventure/Run.h"
#include "server/battle/BattleSetup.h"

namespace Server {

// After each victory: shortens the cooldown, and lets an ability that works by itself do so.
void RestAbility(Run& run);
// Wounds the monster of a cell on which an ambush was laid.
void SpringAmbush(const Run& run, int cellGuid, Fighter& monster);

}  // namespace Server
