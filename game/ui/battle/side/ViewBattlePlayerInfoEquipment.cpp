// A side's equipment being put on, taken off, stolen and given back. A guid that names no card is passed over.
#include "game/core/AudioManager.h"
#include "game/models/KeyedList.h"
#include "game/ui/battle/cards/CardColumn.h"
#include "game/ui/battle/cards/ViewHandCard.h"
#include "game/ui/battle/side/ViewBattlePlayerInfo.h"
#include "game/ui/common/layout/CustomHorizontalLayoutGroup.h"

namespace {

constexpr float kTakeOffSeconds = 0.3f, kStealSeconds = 0.3f, kReturnSeconds = 0.2f;

}  // namespace

ViewHandCard* ViewBattlePlayerInfo::GetViewEquip(int guid) const {
    return ViewHandCard::FindIn(equipParent->node(), guid);
}

Routine ViewBattlePlayerInfo::AddEquip(Card equip) {
    *EditPlayer().add_equips() = equip;
    TakeView(equipParent->node(), false).ShowCardDirect(equip, true);
    AudioManager::inst().Play("card_equip");
    co_await NextFrame();
    RefreshHandCards();
}

void ViewBattlePlayerInfo::UpdateEquip(const Card& card) {
    KeyedList::Replace(*EditPlayer().mutable_equips(), &Card::guid, card);
    // Face up: equipment lies open on both sides, and shown as a hand card the opponent's would turn its back up.
    if (ViewHandCard* view = GetViewEquip(card.guid())) view->ShowCardDirect(card, true);
}

Routine ViewBattlePlayerInfo::OnUseEquip(int guid) {
    // The card may come from the hand or from the item bar, as RemoveHandCard looks in both.
    const auto card = RemoveHandCard(guid);
    if (!card) co_return;
    *EditPlayer().add_equips() = *card;
    if (ViewHandCard* view = RemoveViewHandCard(guid)) {
        view->MoveUnder(equipParent->node());
        AudioManager::inst().Play("card_equip");
        co_await view->UseCard();
    }
    RefreshHandCards();
    RefreshHandCardCount();
    // Undoes the lock that UseEquip set when the move was sent. It comes after the card's
    // animation, so the hand stays locked until the card is on.
    SetHandCardsLockState(false);
}

// The guids are taken by value because the routine is suspended between cards and must own its
// list until the last one.
Routine ViewBattlePlayerInfo::OnRemoveEquip(Ids guids) {
    for (const int guid : guids) {
        const auto card = RemoveEquip(guid);
        // An unknown guid skips the pause too: three guids of which one is unknown take 0.6
        // seconds, not 0.9.
        if (!card) continue;
        *battleInfo.Edit().add_battlecards() = *card;
        // RemoveEquip changes only the snapshot, so the view still hangs in the column and can be
        // found there by its guid.
        if (ViewHandCard* view = GetViewEquip(guid)) view->MoveUnder(battleCardList->node());
        co_await Seconds(kTakeOffSeconds);
    }
    RefreshHandCards();
}

Routine ViewBattlePlayerInfo::BattleCardBackToEquip(Ids guids) {
    for (const int guid : guids) {
        const auto card = RemoveBattleCard(guid);
        if (!card) continue;
        *EditPlayer().add_equips() = *card;
        // Each flight is awaited, so the cards return one after another and stay visible on
        // landing.
        if (ViewHandCard* view = GetViewBattleCard(guid)) co_await MoveCard(view, equipParent->node(), false);
    }
    RefreshHandCards();
}

Routine ViewBattlePlayerInfo::StealEquip(int guid) {
    if (const auto card = viewEnemy->RemoveEquip(guid)) {
        *EditPlayer().add_equips() = *card;
        // The view is looked for in the opponent's column, so this has to happen before anything
        // else moves it away.
        if (ViewHandCard* view = viewEnemy->GetViewEquip(guid)) view->MoveUnder(equipParent->node());
        AudioManager::inst().Play("skill");
        if (viewEnemy->isSelf) viewEnemy->TellOfTheft(*card);
        // Equipment changes what cards cost.
        RefreshHandCards();
        viewEnemy->RefreshHandCards();
    }
    // Outside the condition, so the step lasts equally long when the guid names no card.
    co_await Seconds(kStealSeconds);
}

Routine ViewBattlePlayerInfo::EquipBackToOwner(int guid, Handle<ViewBattlePlayerInfo> owner) {
    if (const auto card = RemoveEquip(guid)) {
        *owner->EditPlayer().add_handcards() = *card;
        if (ViewHandCard* view = GetViewEquip(guid)) {
            view->MoveUnder(owner->listHandCards->node());
            owner->SetUpForHand(*view, false);
            // The player's own hand never shows a card's back.
            if (view->hidesInHand() && !owner->isSelf) co_await view->TurnFaceDown();
            // Listed only after the turn, so a refresh of the owner's hand during the animation
            // passes this view over, although the snapshot already counts the card.
            owner->_handCardList.emplace_back(view);
        }
        owner->RefreshHandCardCount();
        owner->RefreshHandCards();
        // This side is redrawn too, since it has lost the equipment while the owner has gained a
        // hand card.
        RefreshHandCards();
    }
    co_await Seconds(kReturnSeconds);
}
