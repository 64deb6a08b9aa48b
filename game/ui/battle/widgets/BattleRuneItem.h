// The button of the rune that can be used in battle.
#pragma once

#include "game/ui/battle/widgets/CoolDownButton.h"
#include "protocol/battle.pb.h"

class BattleRuneItem : public CoolDownButton {
public:
    battle::BattleRune rune;

    void Init(const battle::BattleRune& state);
    void Refresh(const battle::BattleRune& state, bool isInit);

private:
    void OnClick() override;
};
