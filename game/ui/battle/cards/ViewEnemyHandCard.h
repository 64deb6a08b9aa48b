// A card of the opponent: it shows its back for as long as it is in the hand.
#pragma once

#include "game/ui/battle/cards/ViewHandCard.h"

class ViewEnemyHandCard : public ViewHandCard {
public:
    bool hidesInHand() const override { return true; }

    Routine UseCard() override;
    void ShowCardDirect(const battle::BattleHandCard& card, bool isObservable) override;
    Routine ShowAnim() override;
};
