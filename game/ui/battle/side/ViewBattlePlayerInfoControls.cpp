// What the player does with a side: plays, choices and picks, its tips and its lists.
#include <map>

#include "framework/ui/PanelManager.h"
#include "game/models/KeyedList.h"
#include "game/models/ModelBattle.h"
#include "game/rules/ChooseCardRule.h"
#include "game/tables/Text.h"
#include "game/ui/battle/BattleText.h"
#include "game/ui/battle/cards/CardColumn.h"
#include "game/ui/battle/cards/ViewHandCard.h"
#include "game/ui/battle/overlays/PanelBattleSelectCards.h"
#include "game/ui/battle/overlays/PanelCardList.h"
#include "game/ui/battle/screen/PanelBattle.h"
#include "game/ui/battle/side/ViewBattlePlayerInfo.h"
#include "game/ui/battle/widgets/BuffView.h"
#include "game/ui/battle/widgets/ViewSkill.h"
#include "game/ui/common/layout/CustomHorizontalLayoutGroup.h"
#include "game/ui/common/tips/Tip.h"
#include "platform/time/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace {

constexpr float BIG_SCALE = 1.8f;
constexpr Vec2 HAND_CARD_LIST_SMALL_POS{55.24f, -216.48f}, HAND_CARD_LIST_SMALL_SCALE{1};
constexpr Vec2 HAND_CARD_LIST_BIG_POS{0, -170}, HAND_CARD_LIST_BIG_SCALE{BIG_SCALE};
constexpr float HAND_CARD_LIST_TWEEN_DURATION = 0.2f;

// An amount of 12 with a maximum of 30 reads "12/30".
Tip AmountTip(int amount, int maximum) { return Tip::String(Format("{0}/{1}", amount, maximum)); }

}  // namespace

void ViewBattlePlayerInfo::OnCreate() {
    if (btnDeck) btnDeck->onClick.Subscribe(this, &ViewBattlePlayerInfo::OnBtnDeckClick);
    if (btnGraveyard) btnGraveyard->onClick.Subscribe(this, &ViewBattlePlayerInfo::OnBtnGraveyardClick);
    if (btnHandCardBottom) btnHandCardBottom->onClick.Subscribe(this, &ViewBattlePlayerInfo::OnBtnHandCardBottom);

    // The amounts are read inside the lambda and not here: the battle is absent before Init, and a
    // value taken now would not follow later changes to the snapshot.
    SetTip(*hpTrigger, [this] { return AmountTip(playerInfo().hp(), playerInfo().hpmax()); });
    for (const auto& trigger : mpTrigger)
        SetTip(*trigger, [this] { return AmountTip(playerInfo().mp(), playerInfo().mpmax()); });
    SetTip(*textDrawCardCount->node().parent(), Tip::String(Text::Get(BattleText::DrawTip)));
    if (textHandCardCount) SetTip(*textHandCardCount->node().parent(), Tip::String(Text::Get(BattleText::HandTip)));
    if (!tipsTrigger) return;
    SetTip(*tipsTrigger, [this] {
        if (isSelf) return Tip::BattleHero(playerInfo());
        // A side that is neither the player's own nor a monster gets an empty tip.
        return playerInfo().monsterid() > 0 ? Tip::BattleMonster(playerInfo(), enemyInfo().level()) : Tip();
    });
}

// Playing cards

void ViewBattlePlayerInfo::UseCard(int guid) {
    ModelBattle::inst().C2SUseCard(guid);
    parent->OnMoveSent();
    // The hand and the item bar stay locked while the move is on its way. OnUseCard and OnUseEquip
    // unlock them once the played card has left the snapshot's hand or items.
    SetHandCardsLockState(true);
    _guideHandCardIndex = -1;
    // The callback is moved out before it runs, so it runs once for each LockGuideCard. As the
    // guide position is reset first too, the callback may itself call LockGuideCard for the next
    // step without losing what it sets.
    if (const auto callback = std::exchange(_onUseCardCallback, {})) callback();
}

void ViewBattlePlayerInfo::UseEquip(int guid) {
    ModelBattle::inst().C2SUseEquip(guid);
    parent->OnMoveSent();
    // The guide's position and callback are left alone here; only UseCard ends that step.
    SetHandCardsLockState(true);
}

void ViewBattlePlayerInfo::SetHandCardsLockState(bool isLock) {
    for (const auto* views : {&_handCardList, &_itemCardList})
        for (const auto& view : *views) view->lockState = isLock;
}

bool ViewBattlePlayerInfo::HasMoveLeft() const {
    if (viewSkill && viewSkill->HasReadyButton()) return true;
    // Only the hand list is searched, so an item in the bar that could still be played does not
    // count as a move left.
    return std::ranges::any_of(_handCardList, [](const auto& view) { return view->_usable(); });
}

void ViewBattlePlayerInfo::ShowDropHint(const Node* target) {
    // Nodes are compared by address, so the target has to be the drop area itself or the column's
    // own node; a child of either lights nothing.
    if (playHint) playHint->SetActive(target == cardDragRect.get());
    if (equipHint) equipHint->SetActive(target == &equipParent->node());
}

void ViewBattlePlayerInfo::LockGuideCard(int position, std::function<void()> callback) {
    _guideHandCardIndex = position;
    _onUseCardCallback = std::move(callback);
}

bool ViewBattlePlayerInfo::IsGuideLockCard(int guid) const {
    // A negative position means that no guide step is active, and then no card is held back.
    if (_guideHandCardIndex < 0) return false;
    const auto& hand = playerInfo().handcards();
    const auto card = KeyedList::Locate(hand, &Card::guid, guid);
    // True means that the card is held back. With position 1 and a hand of guids 7, 8 and 9, guid
    // 8 gives false while 7 and 9 give true. A guid outside the hand, such as an item's, gives
    // false.
    return card != hand.end() && card - hand.begin() != _guideHandCardIndex;
}

// Choices and picks

void ViewBattlePlayerInfo::ChooseCard(int chooseCardGuid) {
    if (chooseCardGuid == 0) return EndChoice();
    const ViewHandCard* asker = GetViewBattleCard(chooseCardGuid);
    if (!asker) return Log::Error("can't find card guid {0}", chooseCardGuid);
    BeginChoice(ChooseCardRule::ForCard(asker->card().cardid()));
}

void ViewBattlePlayerInfo::ChooseSkillCard(int skillId) {
    skillId == 0 ? EndChoice() : BeginChoice(ChooseCardRule::ForSkill(skillId));
}

void ViewBattlePlayerInfo::BeginChoice(const std::optional<ChooseCardRule>& rule) {
    using Mark = ChooseCardRule::Mark;
    for (const auto& view : _handCardList) {
        const Mark mark = rule ? rule->MarkOf(rules(), view->card()) : Mark::Untouched;
        // Untouched cards are skipped, not marked as unfit: SetChoose(false) is kept for those
        // that the rule looked at and turned down.
        if (mark != Mark::Untouched) view->SetChoose(mark == Mark::Choosable);
    }
    SetChoicePending(true);
}

void ViewBattlePlayerInfo::EndChoice() {
    // This reaches only cards still in the hand; one that left during the choice was reset by
    // RemoveViewHandCard.
    for (const auto& view : _handCardList) view->ResetChoose();
    SetChoicePending(false);
}

void ViewBattlePlayerInfo::SetChoicePending(bool pending) {
    _isChoosing = pending;
    // Comes after the flag, and redraws the item bar and the skill bar as well as the hand.
    RefreshHandCards();
    parent->SetTrunBtnLock(pending);
    if (viewSkill) viewSkill->SetLock(pending);
    if (choiceHint) choiceHint->SetActive(pending);
}

void ViewBattlePlayerInfo::OnSelectCards(const Ids& ids) {
    *EditPlayer().mutable_selectcards() = ids;
    if (ids.empty())
        PanelManager::inst().ClosePanel<PanelBattleSelectCards>();
    else
        PanelManager::inst().OpenPanel<PanelBattleSelectCards>({KeyedList::ToVector(ids)});
}

// Lists

void ViewBattlePlayerInfo::showBuffView(int /*tokenId*/) {
    buff->SetActive(true);
    // The token is not passed on: the view gets the battle and this side's index, whichever token
    // was asked about.
    buff->OpenView(battleInfo, _index);
}

void ViewBattlePlayerInfo::OnBtnDeckClick() {
    // Copies are merged and sorted by card id, so the list does not show the order of the
    // snapshot's deck. Ids 5, 3, 5 become one of card 3 and two of card 5.
    std::map<int, int> counts;
    for (const Card& card : playerInfo().deckcards()) ++counts[card.cardid()];
    std::vector<PanelCardList::CardInfo> cards;
    for (const auto& [cardId, count] : counts) cards.push_back({cardId, count});
    PanelManager::inst().OpenPanel<PanelCardList>({Text::Get(Text::DeckTitle), std::move(cards)});
}

void ViewBattlePlayerInfo::OnBtnGraveyardClick() {
    std::vector<PanelCardList::CardInfo> cards;
    // Nothing is merged here: the cards keep the snapshot's order, and a card that lies there
    // twice is listed twice.
    for (const int cardId : playerInfo().graveyardcards()) cards.push_back({cardId, 1});
    PanelManager::inst().OpenPanel<PanelCardList>({Text::Get(Text::GraveyardTitle), std::move(cards)});
}

// The hand's size

void ViewBattlePlayerInfo::SetBigMode(bool value, bool isTween, std::function<void(bool)> onTweenComplete) {
    // The mode flips at once, before any movement, so isBigMode tells where the row is heading.
    // Asking for the mode already set moves nothing and reports false straight away.
    if (std::exchange(isBigMode, value) == value) {
        if (onTweenComplete) onTweenComplete(false);
        return;
    }
    Node& row = listHandCards->node();
    const Vec2 position = value ? HAND_CARD_LIST_BIG_POS : HAND_CARD_LIST_SMALL_POS;
    const Vec2 scale = value ? HAND_CARD_LIST_BIG_SCALE : HAND_CARD_LIST_SMALL_SCALE;
    if (!isTween) {
        row.SetLocalPosition(position);
        return row.SetScale(scale);
    }
    isBigTween = true;
    Tween::MoveLocal(row, position, HAND_CARD_LIST_TWEEN_DURATION);
    // Both tweens last equally long, so the end of the scaling stands for the end of the move as
    // well.
    Tween::Scale(row, scale, HAND_CARD_LIST_TWEEN_DURATION).OnComplete(this, [this, onTweenComplete] {
        isBigTween = false;
        if (onTweenComplete) onTweenComplete(true);
    });
}

void ViewBattlePlayerInfo::OnBtnHandCardBottom() {
    // A click only ever shrinks the hand, and it is ignored while the row is still moving.
    if (isSelf && !isBigTween) SetBigMode(false, true);
}
