// What other features may ask of adventure runs, and the events of a run that need more than server/core/Events.h.
#pragma once

#include <vector>

#include "protocol/adventure.pb.h"
#include "server/core/Session.h"

namespace Server {

// A bounty run is one floor of the area, the one whose boss is nearest to the wanted monster in level. The hero starts
// at a level to match.
struct BountyFight {
    int tag = 0;  // The starter's own; it comes back in BountyWon.
    int areaId = 0;
    int heroId = 0;
    int monsterId = 0;  // The boss.
};

// Sends S2CEnterAdventure. Refuses during another run, for a hero that the player does not own and for a missing row.
void StartBountyRun(Session& session, const BountyFight& fight);

// Also true while the run is paused.
bool HasRun(const Session& session);

// Null for an area in which the player has won no floor.
const adventure::AdventureLevelInfo* FindAreaRecord(const Session& session, int areaId);
bool IsAreaCleared(const Session& session, int areaId);
bool IsAreaUnlocked(const Session& session, int areaId);

// The bosses that guard the area's floors, for a bounty to choose from.
std::vector<int> BossesOf(int areaId);

// The run missions that the player has completed with the hero.
int HeroMissionCount(const Session& session, int heroId);

// Raised before RunFinished.
struct BountyWon {
    BountyFight fight;
};

// Raised after RunFinished for a won run that is neither a bounty nor the tutorial's.
struct HeroCameHome {
    adventure::AdventureInfo run;  // As it ended: the area, the hero, its deck and its equipment.
};

}  // namespace Server
