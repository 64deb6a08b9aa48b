// How the other features start a card battle and learn how it ended. An account has at most one battle.
#pragma once

#include <functional>

#include "server/battle/BattleSetup.h"
#include "server/core/Features.h"

namespace Server {

// Adds what the player has given that hero in the village: training, the runes in its slots and its mercenary.
void Outfit(Fighter& hero, const Account& owner);
void Outfit(Fighter& hero, const Session& owner);

// Sends S2CEnterBattle and the first turn's events. Refuses while another battle is being fought.
// A battle that is decided before the player's first move ends within this call.
void StartBattle(Session& session, const BattleSetup& setup);

bool IsInBattle(const Session& session);

// Forgets the battle without an outcome, be it under way or finished and kept shown. Sends nothing.
void DismissBattle(Session& session);

// The handler runs in the transaction of the last move, after MonsterKilled was raised. What it sends
// reaches the client before the battle's last events and its result.
using BattleEndHandler = std::function<BattleVerdict(Session&, const BattleOutcome&)>;
void OnBattleEnd(Features& features, BattleKind type, BattleEndHandler handler);

// For tests: the opponent's policy plays the player's side to the end, as if the client had sent those moves.
void AutoPlayBattle(Session& session);
// For tests: ends the battle at once, the loser's health at 0.
void DecideBattle(Session& session, bool playerWins);

}  // namespace Server
