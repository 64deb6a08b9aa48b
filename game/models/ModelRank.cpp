/*
 * Raises each leaderboard answer to onRankUpdate as it arrives and keeps no copy.
 */
#include "game/models/ModelRank.h"

#include "game/models/Requests.h"

void ModelRank::Init() { Listen(&ModelRank::S2CRequestRank); }

void ModelRank::C2SRequestRank() { Send<rank::C2SRequestRank>(); }

void ModelRank::S2CRequestRank(const rank::S2CRequestRank& msg) { onRankUpdate.Raise(msg); }
