// From a set-up to a battle's record, and from a finished record to its outcome.
#pragma once

#include "server/battle/BattleSetup.h"
#include "server/battle/record.pb.h"

namespace Server::Combat {

// The decks are shuffled and the opening hands dealt; Duel::Begin starts the first turn.
stored::BattleRecord OpenRecord(const BattleSetup& setup, uint64_t seed);

BattleOutcome OutcomeOf(const stored::BattleRecord& record);

}  // namespace Server::Combat
