// Where the game goes when a battle is over, by the kind of battle.
#pragma once

namespace battle {
class BattleResult;
}

// Opens the result screen that fits, or changes the game state, which closes the battle screen.
void RouteBattleResult(const battle::BattleResult& result);
