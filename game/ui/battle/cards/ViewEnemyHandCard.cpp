#include "game/ui/battle/cards/ViewEnemyHandCard.h"

namespace {

constexpr float kArrivalSeconds = 0.3f;

}  // namespace

Routine ViewEnemyHandCard::UseCard() {
    if (showsBack()) co_await TurnFaceUp();
    co_await ViewHandCard::UseCard();
}

void ViewEnemyHandCard::ShowCardDirect(const battle::BattleHandCard& card, bool isObservable) {
    if (isObservable) return ViewHandCard::ShowCardDirect(card, true);
    _card = card;
    ShowFace(false);
}

Routine ViewEnemyHandCard::ShowAnim() {
    ShowFace(false);
    TurnIn();
    co_await Seconds(kArrivalSeconds);
}
