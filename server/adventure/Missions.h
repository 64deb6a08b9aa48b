// The side goals of a run. Each pays gold once and counts for the hero who reached it.
#pragma once

#include "server/adventure/Run.h"

namespace Server {

// The rows of MissionConfig.
enum class MissionId {
    KillMonsters = 1,
    KillBosses,
    PlayCards,
    DealDamage,
    AddCards,
    UpgradeCards,
    SpendCoins,
    GainLevels,
    WinQuickly,
    UseSkills,
};

// Replaces the last run's missions.
void DrawMissions(Run& run);
// Does nothing for a mission that the run does not have or has completed.
void AdvanceMission(Run& run, MissionId id, int amount = 1);

}  // namespace Server
