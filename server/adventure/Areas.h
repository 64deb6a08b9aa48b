// What a run adds to the player's record of its area. Tutorial and bounty runs add nothing.
#pragma once

#include <vector>

#include "server/adventure/Run.h"

namespace Server {

// The last boss counts only with the way home, so that an area is never cleared without its reward.
void RecordFloorWon(Run& run);
// Pays for a first clear and for the hero's challenge. Gives the monsters that a first clear unlocks.
std::vector<int> RecordAreaWon(Run& run);

}  // namespace Server
