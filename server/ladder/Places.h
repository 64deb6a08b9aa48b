// The ladder's places and who stands on them.
#pragma once

#include <string>
#include <vector>

#include "server/battle/BattleSetup.h"
#include "server/core/Session.h"
#include "server/ladder/places.pb.h"

namespace Server {

constexpr int kLadderPlaces = 500;
constexpr int kUnranked = 0;

int LadderPlaceOf(Session& session, const std::string& account);
// A player may have moved since they were offered.
int LadderPlaceOf(Session& session, const stored::Rival& rival);
stored::Rival RivalAt(Session& session, int place);
bool IsSameRival(const stored::Rival& one, const stored::Rival& other);

// Different ones from a little above the player, the best first; at the very top also from below.
std::vector<stored::Rival> DrawRivals(Session& session);

// Nothing happens unless the place is better than the player's. A player who holds it slips to the next robot's.
void ClimbTo(Session& session, int place);

Fighter FighterOf(const Session& session, const stored::Rival& rival);

}  // namespace Server
