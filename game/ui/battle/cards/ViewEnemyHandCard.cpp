/*
 * Keeps the opponent's card on its back until UseCard turns it over. Unless the hand is
 * observable, ShowCardDirect stores the card without drawing its face.
 */
#include "game/ui/battle/cards/ViewEnemyHandCard.h"

#include "game/ui/common/cards/CardItem.h"
#include "platform/time/Tween.h"

namespace {

constexpr float kArrivalSeconds = 0.3f;
constexpr float kShownSeconds = 0.4f;  // once turned face up

}  // namespace

Routine ViewEnemyHandCard::UseCard() {
    Tween::Kill(*cardBack);
    cardBack->SetRotationY(0);
    Tween::RotateY(*cardBack, kEdgeOn, kHalfTurn);
    co_await Seconds(kHalfTurn);
    // The face is filled while the back is edge-on, just before it comes into view.
    RefreshCard(Plain);
    ShowFace(true);
    item->node().SetRotationY(kEdgeOn);
    Tween::RotateY(item->node(), 0, kHalfTurn);
    _isShowTips = true;
    // Counted from the start of the second half-turn: 0.2 of the 0.4 seconds go to turning, the
    // rest to lying flat.
    co_await Seconds(kShownSeconds);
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
