// A side's cards on their ways between deck, hand, item bar, central row and graveyard. Each routine first brings the
// snapshot up to date and then moves the views; a guid that names no card is passed over.
#include "framework/ui/PanelManager.h"
#include "framework/ui/UIPanel.h"
#include "game/core/AudioManager.h"
#include "game/core/ModelMessage.h"
#include "game/models/KeyedList.h"
#include "game/rules/CardIds.h"
#include "game/tables/CardConfig.h"
#include "game/tables/Text.h"
#include "game/tables/Value.h"
#include "game/ui/battle/BattleText.h"
#include "game/ui/battle/cards/BattleCardPool.h"
#include "game/ui/battle/cards/CardColumn.h"
#include "game/ui/battle/cards/ViewHandCard.h"
#include "game/ui/battle/side/ViewBattlePlayerInfo.h"
#include "game/ui/common/layout/CustomHorizontalLayoutGroup.h"
#include "platform/base/Log.h"
#include "platform/time/Tween.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Label.h"

namespace {

using Card = ViewBattlePlayerInfo::Card;
using Views = std::vector<Handle<ViewHandCard>>;

constexpr Vec2 kDrawnCardStart{-220, 0};
constexpr float kFlightSeconds = 0.3f, kRejoinSeconds = 0.4f;
constexpr float kPlayedItemStep = 111, kPlayedItemAngle = 90, kPlayedItemSeconds = 0.4f, kItemFadeSeconds = 0.3f;
// Between the two rows of played items, beyond the width of a card that lies on its side.
constexpr float kPlayedItemRowGap = 12;

bool IsADialogOpen() {
    using Layer = PanelManager::EPanelLayer;
    const auto panels = PanelManager::inst().livePanels();
    return std::ranges::any_of(panels, [](const auto& panel) { return panel && panel->layer == Layer::Popup; });
}

std::optional<Card> TakeOut(ViewBattlePlayerInfo::Cards& cards, int guid) {
    const auto found = KeyedList::Locate(cards, &Card::guid, guid);
    if (found == cards.end()) return std::nullopt;
    Card card = *found;
    cards.erase(found);
    return card;
}

}  // namespace

// Lookups

std::optional<Card> ViewBattlePlayerInfo::RemoveHandCard(int guid) {
    const auto card = TakeOut(*EditPlayer().mutable_handcards(), guid);
    return card ? card : TakeOut(*EditPlayer().mutable_items(), guid);
}

std::optional<Card> ViewBattlePlayerInfo::RemoveEquip(int guid) {
    return TakeOut(*EditPlayer().mutable_equips(), guid);
}

std::optional<Card> ViewBattlePlayerInfo::RemoveBattleCard(int guid) {
    return TakeOut(*battleInfo.Edit().mutable_battlecards(), guid);
}

ViewHandCard* ViewBattlePlayerInfo::GetViewHandCard(int guid) const {
    for (const Views* views : {&_handCardList, &_itemCardList})
        for (const auto& view : *views)
            if (view->guid() == guid) return view.get();
    return nullptr;
}

ViewHandCard* ViewBattlePlayerInfo::RemoveViewHandCard(int guid) {
    ViewHandCard* view = GetViewHandCard(guid);
    if (!view) return nullptr;
    for (Views* views : {&_handCardList, &_itemCardList}) std::erase(*views, Handle(view));
    // A choice ends only for the cards that are still in the hand.
    if (view->choosable()) view->ResetChoose();
    view->isInHand = false;
    return view;
}

ViewHandCard* ViewBattlePlayerInfo::GetViewBattleCard(int guid) const {
    for (ViewHandCard* view : ViewHandCard::AllIn(battleCardList->node())) {
        Log::Info("battle card {0}", view->card().cardid());
        if (view->guid() == guid) return view;
    }
    return nullptr;
}

// Views

ViewHandCard& ViewBattlePlayerInfo::TakeView(Node& home, bool inHand) {
    ViewHandCard& view = cardPool->GetItem(home);
    view.Init(*cardDragRect, home, battleCardList->node(), *this, inHand);
    return view;
}

void ViewBattlePlayerInfo::SetUpForHand(ViewHandCard& view, bool inHand) {
    view.Init(*cardDragRect, listHandCards->node(), battleCardList->node(), *this, inHand);
}

ViewHandCard& ViewBattlePlayerInfo::AddBattleCardView(const Card& card, bool isObservable) {
    ViewHandCard& view = cardPool->GetItem(battleCardList->node());
    SetUpForHand(view, false);
    view.ShowCardDirect(card, isObservable);
    return view;
}

void ViewBattlePlayerInfo::RecycleCard(ViewHandCard* view) {
    if (!view) return Log::Info("can't recycle null card");
    view->isInHand = false;
    // A card that the player has just dropped lies in the central row while it is still listed in the hand.
    for (ViewBattlePlayerInfo* side : {this, viewEnemy.get()})
        for (Views* views : {&side->_handCardList, &side->_itemCardList}) std::erase(*views, Handle(view));
    if (view->card().ownerindex() != _index)
        viewEnemy->cardPool->RecycleItem(*view);
    else if (isSelf && view->hidesInHand())
        view->node().Destroy();
    else
        cardPool->RecycleItem(*view);
}

void ViewBattlePlayerInfo::LayOutCards() {
    const battle::BattlePlayer& player = playerInfo();
    for (const Card& card : player.handcards())
        _handCardList.emplace_back(TakeView(listHandCards->node(), true))->ShowCardDirect(card, false);
    listHandCards->SetLayoutHorizontal(false);
    for (const Card& card : player.equips()) TakeView(equipParent->node(), false).ShowCardDirect(card, true);
    for (const Card& card : player.items())
        _itemCardList.emplace_back(TakeView(*itemParent, false))->ShowCardDirect(card, true);
    if (auto* row = itemParent->Get<CustomHorizontalLayoutGroup>()) row->SetLayoutHorizontal(false);
    for (const Card& card : player.itemcards()) {
        // Its home is the item bar that it has left, so it is not offered to be played again.
        ViewHandCard& view = TakeView(*itemParent, false);
        view.node().SetParent(*itemTarget);
        view.ShowCardDirect(card, true);
    }
    StartRoutine(RefreshItemTarget(false));
}

void ViewBattlePlayerInfo::RefreshHandCards(int state) {
    if (isSelf) Log::Info("hand size {0}", _handCardList.size());
    // The item bar's cards are played like the hand's: left out, they would keep a playable mark gone stale.
    for (const Views* views : {&_handCardList, &_itemCardList})
        for (const auto& view : *views)
            if (!view->showsBack()) view->RefreshCard(state);
    // Whatever changes which cards can be played may do the same for skills.
    RefreshSkillBar();
}

void ViewBattlePlayerInfo::RefreshHandCardCount() {
    if (!textHandCardCount) return;
    textHandCardCount->SetText(
        Format("<color=#00ff00>{0}</color>/{1}", playerInfo().handcards_size(), Value::Int(Value::HandLimit)));
}

void ViewBattlePlayerInfo::RefreshDeckCardCount() { textDeckCount->SetText(playerInfo().deckcards_size()); }

void ViewBattlePlayerInfo::RefreshGraveyardCount() {
    textGraveyardCount->SetText(playerInfo().graveyardcards_size());
    Log::Info("graveyard count {0}", playerInfo().graveyardcards_size());
}

Routine ViewBattlePlayerInfo::MoveCard(Handle<ViewHandCard> card, Handle<Node> destination, bool hide) {
    card->MoveUnder(*destination);
    Tween::Move(card->node(), {0, 0}, kFlightSeconds);
    if (hide) Tween::Fade(card->node(), 0, kFlightSeconds).SetEase(Ease::InQuad);
    co_await Seconds(kFlightSeconds);
}

// Into the hand

void ViewBattlePlayerInfo::RefreshDeck(const Cards& deckCards) {
    *EditPlayer().mutable_deckcards() = deckCards;
    RefreshDeckCardCount();
}

Routine ViewBattlePlayerInfo::DealCard(Card card) {
    TakeOut(*EditPlayer().mutable_deckcards(), card.guid());
    RefreshDeckCardCount();
    co_await AddHandCard(std::move(card));
}

Routine ViewBattlePlayerInfo::AddHandCard(Card card) {
    *EditPlayer().add_handcards() = card;
    RefreshHandCardCount();
    ViewHandCard& view = *_handCardList.emplace_back(TakeView(listHandCards->node(), true));
    view.node().SetAnchoredPosition(kDrawnCardStart);
    listHandCards->SetLayoutHorizontal(true);
    co_await view.ShowCard(std::move(card));
    RefreshHandCards();
}

Routine ViewBattlePlayerInfo::BattleCardEnterHand(int guid) {
    ViewHandCard* view = GetViewBattleCard(guid);
    if (!view) co_return;
    *EditPlayer().add_handcards() = view->card();
    view->MoveUnder(listHandCards->node());
    SetUpForHand(*_handCardList.emplace_back(view), true);
    // A card of the opponent's that joins the player's hand shows its face.
    if (isSelf && view->showsBack()) view->ShowCardDirect(Card(view->card()), true);
    RefreshHandCardCount();
    RefreshHandCards();
    co_await Seconds(kRejoinSeconds);
}

void ViewBattlePlayerInfo::UpdateHandCard(const Card& card) {
    KeyedList::Replace(*EditPlayer().mutable_handcards(), &Card::guid, card);
    // Only the opponent's hand hides its faces: its item bar lies open, as does every card that the player holds.
    if (ViewHandCard* view = GetViewHandCard(card.guid()))
        view->ShowCardDirect(card, isSelf || view->node().parent() != &listHandCards->node());
}

// Out of the hand

Routine ViewBattlePlayerInfo::OnUseCard(int guid) {
    const auto card = RemoveHandCard(guid);
    if (!card) co_return;
    const bool isItem = CardRules::TypeOf(card->cardid()) == CardKind::Item;
    *battleInfo.Edit().add_battlecards() = *card;
    if (isItem) *EditPlayer().add_itemcards() = *card;
    ViewHandCard* view = RemoveViewHandCard(guid);
    RefreshHandCards();
    RefreshHandCardCount();
    SetHandCardsLockState(false);
    if (!view) co_return;

    if (isItem) {
        // The player's own drop has sounded already.
        if (view->node().parent() != &battleCardList->node()) AudioManager::inst().Play("card_place");
        view->MoveUnder(*itemTarget);
        co_await RefreshItemTarget(true);
        co_return;
    }
    if (view->node().parent() != &battleCardList->node()) {
        view->MoveUnder(battleCardList->node());
        battleCardList->SetLayoutHorizontal(true);
        AudioManager::inst().Play("card_place");
        co_await view->UseCard();
    }
    lunge->Play("Lunge");
}

Routine ViewBattlePlayerInfo::RemoveHandCards(Ids cardGuids) {
    for (const int guid : cardGuids) {
        const auto card = RemoveHandCard(guid);
        if (!card) continue;
        *battleInfo.Edit().add_battlecards() = *card;
        if (ViewHandCard* view = RemoveViewHandCard(guid)) {
            view->MoveUnder(battleCardList->node());
            co_await view->UseCard();
        }
        RefreshHandCardCount();
    }
    RefreshHandCards();
}

Routine ViewBattlePlayerInfo::HandCardEnterDeck(Ids cardGuids, Cards deckCards) {
    for (int at = 0; at < cardGuids.size(); ++at) {
        if (!RemoveHandCard(cardGuids[at])) continue;
        *EditPlayer().add_deckcards() = deckCards.at(at);
        // An item's view goes back to the pool too, or it would stay in the bar with no card behind it.
        RecycleCard(RemoveViewHandCard(cardGuids[at]));
        RefreshHandCardCount();
        RefreshDeckCardCount();
    }
    co_await NextFrame();
    RefreshHandCards();
}

void ViewBattlePlayerInfo::ClearHandCards() {
    EditPlayer().clear_handcards();
    RefreshHandCards();
}

Routine ViewBattlePlayerInfo::StealCard(int guid) {
    auto card = RemoveHandCard(guid);
    ViewHandCard* view = RemoveViewHandCard(guid);
    if (!card || !view) co_return;
    view->MoveUnder(viewEnemy->listHandCards->node());
    view->TurnOut();
    AudioManager::inst().Play("skill");
    if (isSelf) TellOfTheft(*card);
    RefreshHandCards();
    RefreshHandCardCount();
    co_await Seconds(ViewHandCard::kHalfTurn);
    viewEnemy->ReceiveStolenCard(std::move(*card), *view);
    co_await Seconds(ViewHandCard::kHalfTurn);
}

// The view that has turned edge-on is swapped for one of this side's kind.
void ViewBattlePlayerInfo::ReceiveStolenCard(Card card, ViewHandCard& oldView) {
    card.set_ownerindex(_index);
    *EditPlayer().add_handcards() = card;
    ViewHandCard& view = *_handCardList.emplace_back(TakeView(listHandCards->node(), true));
    view.ShowCardDirect(card, false);
    view.node().SetWorldPosition(oldView.node().worldPosition());
    view.TurnIn();
    viewEnemy->RecycleCard(&oldView);
    listHandCards->SetLayoutHorizontal(true);
    RefreshHandCards();
    RefreshHandCardCount();
}

void ViewBattlePlayerInfo::TellOfTheft(const Card& card) {
    if (const auto row = CardConfig::GetItem(card.cardid()))
        StartRoutine(ToastOnceNoDialogIsOpen(Text::Get(BattleText::Stolen, viewEnemy->textName->text(), row->name)));
}

Routine ViewBattlePlayerInfo::ToastOnceNoDialogIsOpen(std::string text) {
    while (IsADialogOpen()) co_await NextFrame();
    ModelMessage::inst().ShowTopMessage(text);
}

// Out of the central row

Routine ViewBattlePlayerInfo::FlyToGraveyard(Handle<ViewHandCard> view) {
    co_await MoveCard(view, graveyardPos, true);
    RecycleCard(view.get());
}

Routine ViewBattlePlayerInfo::BattleCardIntoDeck(int guid) {
    RemoveBattleCard(guid);
    RefreshHandCards();
    ViewHandCard* view = GetViewBattleCard(guid);
    if (!view) co_return;
    Log::Info("card {0} goes back into the deck", view->card().cardid());
    co_await FlyToGraveyard(view);
}

Routine ViewBattlePlayerInfo::OnRemoveBattleCard(int guid) {
    RemoveBattleCard(guid);
    if (ViewHandCard* view = GetViewBattleCard(guid)) co_await FlyToGraveyard(view);
    RefreshHandCards();
}

void ViewBattlePlayerInfo::UpdateGraveyard(const Ids& ids) {
    *EditPlayer().mutable_graveyardcards() = ids;
    Log::Info("graveyard {0}", KeyedList::Describe(ids));
    RefreshGraveyardCount();
}

// Items

void ViewBattlePlayerInfo::AddItem(const Card& card) {
    *EditPlayer().add_items() = card;
    _itemCardList.emplace_back(TakeView(*itemParent, false))->ShowCardDirect(card, true);
}

Routine ViewBattlePlayerInfo::RefreshItemTarget(bool isSmooth) {
    const std::vector<ViewHandCard*> played = ViewHandCard::AllIn(*itemTarget);
    float x = -kPlayedItemStep * static_cast<float>(std::ssize(played) - 1) / 2;
    bool isLowerRow = false;
    for (const Handle<ViewHandCard>& view : Views(played.begin(), played.end())) {
        // Cards on their side 111 apart would cover half of each other: every other one lies a row lower.
        const float y = std::exchange(isLowerRow, !isLowerRow) ? -(view->node().width() + kPlayedItemRowGap) : 0;
        const Vec2 place{std::exchange(x, x + kPlayedItemStep), y};
        if (view->node().parent() != itemTarget.get()) continue;  // it has faded out meanwhile
        Tween::Kill(view->node());
        view->PivotOnCenter();
        if (!isSmooth) {
            view->node().SetAnchoredPosition(place);
            view->node().SetRotation(kPlayedItemAngle);
            continue;
        }
        Tween::Move(view->node(), place, kPlayedItemSeconds);
        Tween::Rotate(view->node(), kPlayedItemAngle, kPlayedItemSeconds);
        if (!view->showsBack()) {
            view->RefreshCard();
            continue;
        }
        co_await view->TurnFaceUp();
        co_await Seconds(ViewHandCard::kHalfTurn);
    }
}

void ViewBattlePlayerInfo::ClearItems() {
    EditPlayer().clear_itemcards();
    for (const Handle<ViewHandCard> view : ViewHandCard::AllIn(*itemTarget)) {
        Tween::Fade(view->node(), 0, kItemFadeSeconds);
        // Not when the fade completes: an item that is played meanwhile kills the tweens of the row.
        After(kItemFadeSeconds, [this, view] {
            if (view->node().parent() == itemTarget.get()) cardPool->RecycleItem(*view);
        });
    }
}
