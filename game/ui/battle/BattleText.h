// The texts that the battle screen's code chooses; its templates name the others.
#pragma once

namespace BattleText {

enum Id {
    EndTurn = 1400,
    EnemyTurn = 1401,
    ChooseACard = 1406,
    HandTip = 1419,
    DrawTip = 1420,
    Stolen = 1431,
};

}  // namespace BattleText
