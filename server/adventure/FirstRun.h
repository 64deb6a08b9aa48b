// The tutorial's run, which follows FirstadvConfig: one row for each cell, in the order of the road.
#pragma once

#include <vector>

#include "server/adventure/Run.h"
#include "server/battle/BattleSetup.h"

namespace Server {

bool IsFirstRunDue(const Session& session);
void DealFirstRun(Run& run);

// Fixes the opening hand and the monster's health, and sees to it that the hero cannot fall.
void ScriptFirstRunBattle(BattleSetup& battle);

// The cards offered for the level that the fight under way brings; none skips the choice.
std::vector<int> FirstRunAward(Run& run);

}  // namespace Server
