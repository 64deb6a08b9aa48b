// What the player does with a side's cards: plays them or equips them, under the tutorial's hold, in a small or big
// hand.
#include "game/models/KeyedList.h"
#include "game/models/ModelBattle.h"
#include "game/ui/battle/cards/CardColumn.h"
#include "game/ui/battle/cards/ViewHandCard.h"
#include "game/ui/battle/screen/PanelBattle.h"
#include "game/ui/battle/side/ViewBattlePlayerInfo.h"
#include "game/ui/battle/widgets/ViewSkill.h"
#include "game/ui/common/layout/CustomHorizontalLayoutGroup.h"
#include "platform/time/Tween.h"

namespace {

constexpr float BIG_SCALE = 1.8f;
constexpr Vec2 HAND_CARD_LIST_SMALL_POS{55.24f, -216.48f}, HAND_CARD_LIST_SMALL_SCALE{1};
constexpr Vec2 HAND_CARD_LIST_BIG_POS{0, -170}, HAND_CARD_LIST_BIG_SCALE{BIG_SCALE};
constexpr float HAND_CARD_LIST_TWEEN_DURATION = 0.2f;

}  // namespace

// Playing cards

void ViewBattlePlayerInfo::UseCard(int guid) {
    // Sends the play, then locks the hand and item bar and ends the tutorial's hold, since -1
    // makes IsGuideLockCard answer false for every card.
    ModelBattle::inst().C2SUseCard(guid);
    SetHandCardsLockState(true);
    _guideHandCardIndex = -1;
    // The callback is taken out of the field before it runs, so it fires once per LockGuideCard
    // and may itself call LockGuideCard for a next step without that being wiped here.
    if (const auto callback = std::exchange(_onUseCardCallback, {})) callback();
}

// Locks like UseCard, but leaves the tutorial's hold and its callback in place.
void ViewBattlePlayerInfo::UseEquip(int guid) {
    ModelBattle::inst().C2SUseEquip(guid);
    SetHandCardsLockState(true);
}

void ViewBattlePlayerInfo::SetHandCardsLockState(bool isLock) {
    // The item bar's too: left unlocked, an item could be dragged out while a play still waits for the server.
    for (const auto* views : {&_handCardList, &_itemCardList})
        for (const auto& view : *views) view->lockState = isLock;
}

// The skill button is asked first and may be absent; after that one usable hand card is enough,
// and an empty hand gives false.
bool ViewBattlePlayerInfo::HasMoveLeft() const {
    if (viewSkill && viewSkill->HasReadyButton()) return true;
    return std::ranges::any_of(_handCardList, [](const auto& view) { return view->_usable(); });
}

// Compares nodes by identity, so at most the hint of the node under the drag shows, and any other
// node hides both.
void ViewBattlePlayerInfo::ShowDropHint(const Node* target) {
    if (playHint) playHint->SetActive(target == cardDragRect.get());
    if (equipHint) equipHint->SetActive(target == &equipParent->node());
}

// The position is a zero-based index into playerInfo().handcards(), not a guid; a second call
// replaces both the position and the callback.
void ViewBattlePlayerInfo::LockGuideCard(int position, std::function<void()> callback) {
    _guideHandCardIndex = position;
    _onUseCardCallback = std::move(callback);
}

bool ViewBattlePlayerInfo::IsGuideLockCard(int guid) const {
    if (_guideHandCardIndex < 0) return false;
    const auto& hand = playerInfo().handcards();
    const auto card = KeyedList::Locate(hand, &Card::guid, guid);
    // With the hold on position 1 and a hand of guids 40, 41, 42, cards 40 and 42 are locked and
    // 41 is free. A guid that is not in the hand counts as not locked.
    return card != hand.end() && card - hand.begin() != _guideHandCardIndex;
}

// The hand's size

void ViewBattlePlayerInfo::SetBigMode(bool value, bool isTween, std::function<void(bool)> onTweenComplete) {
    // The exchange stores the new mode and compares the old one with it. When they are equal
    // nothing moves, and the callback gets false to tell that no tween ran.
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
    // While this is set, OnBtnHandCardBottom ignores clicks, so a click cannot shrink the hand
    // halfway through a tween.
    isBigTween = true;
    Tween::MoveLocal(row, position, HAND_CARD_LIST_TWEEN_DURATION);
    // Move and scale share one duration, so the end of the scale stands for the end of both.
    Tween::Scale(row, scale, HAND_CARD_LIST_TWEEN_DURATION).OnComplete(this, [this, onTweenComplete] {
        isBigTween = false;
        if (onTweenComplete) onTweenComplete(true);
    });
}

void ViewBattlePlayerInfo::OnBtnHandCardBottom() {
    if (isSelf && !isBigTween) SetBigMode(false, true);
}
