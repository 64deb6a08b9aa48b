// A card view under the pointer: a closer look, its popup, the answer to a choice, and the drag that plays it.
#include "framework/ui/PanelManager.h"
#include "framework/ui/RectTransformExtensions.h"
#include "game/core/AudioManager.h"
#include "game/models/ModelBattle.h"
#include "game/rules/CardIds.h"
#include "game/ui/battle/cards/CardColumn.h"
#include "game/ui/battle/cards/HandCardInfo.h"
#include "game/ui/battle/cards/ViewHandCard.h"
#include "game/ui/battle/side/ViewBattlePlayerInfo.h"
#include "game/ui/common/cards/CardItem.h"
#include "game/ui/common/cards/PanelCardInfo.h"
#include "game/ui/common/layout/CustomHorizontalLayoutGroup.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/Scene.h"
#include "platform/time/Tween.h"

namespace {

constexpr float kMagnifiedScale = 1.4f;  // on the screen, however small the card lies
constexpr float kScreenMargin = 14;
constexpr float kMagnifySeconds = 0.12f, kSettleSeconds = 0.2f;

bool IsPlayedByDrop(int type) { return type == CardKind::Action || type == CardKind::Item || type == CardKind::Ally; }

}  // namespace

// A closer look

// On a phone a finger is over a card only while it is down, and a press does nothing.
void ViewHandCard::OnPointerEnter(const PointerEvent&) {
    if (!_beginDrag && !showsBack() && Pointer::inst().touchCount() == 0) Magnify();
}

void ViewHandCard::OnPointerExit(const PointerEvent&) {
    if (!_beginDrag) Settle();
}

void ViewHandCard::Magnify() {
    const Scene& scene = Scene::inst();
    const Vec2 reach = (node().size() * 0.5f * kMagnifiedScale + kScreenMargin) * scene.pixelsPerUnit();
    Vec2 center = node().screenRect().center();
    for (const Axis axis : {kHorizontal, kVertical})
        center[axis] = std::max(reach[axis], std::min(center[axis], scene.screenSize()[axis] - reach[axis]));

    Lift(node().ScreenToLocal(center), kMagnifiedScale);
}

void ViewHandCard::Lift(Vec2 center, float scaleOnScreen) {
    const float pixelsPerUnit = scaleOnScreen * Scene::inst().pixelsPerUnit();
    Tween::Kill(*body);
    Tween::MoveLocal(*body, center, kMagnifySeconds);
    Tween::Scale(*body, pixelsPerUnit / std::sqrt(node().toScreen().determinant()), kMagnifySeconds);
    Tween::Rotate(*body, -node().rotation(), kMagnifySeconds);
    DrawOnTop(true);
}

void ViewHandCard::Settle() {
    Tween::Kill(*body);
    Tween::Move(*body, {0, 0}, kSettleSeconds);
    Tween::Scale(*body, 1, kSettleSeconds);
    Tween::Rotate(*body, 0, kSettleSeconds);
    DrawOnTop(false);
}

void ViewHandCard::DrawOnTop(bool onTop) {
    Canvas& canvas = body->GetOrAdd<Canvas>();
    if (canvas.overrideSorting() == onTop) return;
    if (onTop) canvas.SetSortingOrder(node().GetInParents<Canvas>()->sortingOrder() + 1);
    canvas.SetOverrideSorting(onTop);
}

// Release and click

void ViewHandCard::OnPointerUp(const PointerEvent&) {
    // Only the player's own cards answer a choice: a mark on the opponent's would send their card as the answer.
    if (_isChoose && isLocal()) ModelBattle::inst().C2SBattleChooseCard(guid());
    if (_isChoose || _isShowTips) HideInfo();
}

// A card showing its back keeps its secret: a parked view of the opponent's may still have its tips on.
void ViewHandCard::OnPointerClick(const PointerEvent& event) {
    if (std::exchange(_hasDrag, false) || showsBack() || !(_isChoose || _isShowTips)) return;
    // With its card information on, the face takes the click itself, and it opens nothing.
    if (event.hit && event.hit->IsWithin(item->node())) return;
    const Params param =
        _card.property() != 0 ? Params{node(), _card.cardid(), _card.property()} : Params{node(), _card.cardid()};
    PanelManager::inst().OpenPanel<PanelCardInfo>(param);
}

void ViewHandCard::HideInfo() {
    if (isInHand && _viewPlayer->handCardInfo)
        _viewPlayer->handCardInfo->Hide();
    else
        PanelManager::inst().ClosePanel<PanelCardInfo>();
}

// Dragging

// A pending choice holds back only the cards that it has locked. The opponent's cards are never the player's to
// play: dropped, one would be sent as the player's move.
bool ViewHandCard::MayBeDragged() {
    if (!isLocal() || _viewPlayer->isInEvent) return false;
    return _usable() && !lockState && !_viewPlayer->IsGuideLockCard(guid());
}

void ViewHandCard::OnBeginDrag(const PointerEvent& event) {
    const int type = CardRules::TypeOf(_card.cardid());
    const bool isEquipment = type == CardKind::Equipment;
    if (!MayBeDragged() || !(isEquipment || IsPlayedByDrop(type))) return;

    HideInfo();
    _index = node().siblingIndex();
    // In the card's own space, so that the grip holds under a parent of another scale.
    _offset = node().ScreenToLocal(event.pressPosition);
    _dragParent = isEquipment ? _viewPlayer->equipParent->node() : *_dragRect;
    if (isEquipment) _viewPlayer->equipParent->SetEnabled(false);
    MoveUnder(*_dragParent);
    Lift(node().rect().center(), 1);
    _beginDrag = _hasDrag = true;
    _viewPlayer->ShowDropHint(_dragParent.get());
}

void ViewHandCard::OnDrag(const PointerEvent& event) {
    if (_beginDrag && !lockState) node().SetLocalPosition(_dragParent->ScreenToLocal(event.position) - _offset);
}

void ViewHandCard::OnEndDrag(const PointerEvent&) {
    // The flag is there to eat the click that a drag's release may bring; left set, it would eat the next real click.
    _hasDrag = false;
    if (!_beginDrag) return;
    if (lockState || !OverlapsChild(*_dragParent, node())) return ReturnHome();
    AudioManager::inst().Play("card_place");
    _dragParent == _dragRect ? DropToPlay() : DropToEquip();
    RefreshCard(Plain);
}

void ViewHandCard::EndDragging() {
    if (!std::exchange(_beginDrag, false)) return;
    _viewPlayer->ShowDropHint(nullptr);
    _viewPlayer->equipParent->SetEnabled(true);
}

void ViewHandCard::DropToPlay() {
    isInHand = false;
    MoveUnder(*_battleCardList);
    _viewPlayer->UseCard(guid());
}

void ViewHandCard::DropToEquip() {
    MoveUnder(*_dragParent);
    _viewPlayer->UseEquip(guid());
}

void ViewHandCard::ReturnHome() {
    MoveUnder(*_parent);
    node().SetSiblingIndex(_index);
    if (auto* row = _parent->Get<CustomHorizontalLayoutGroup>()) row->SetLayoutHorizontal(true);
    RefreshCard(Plain);
}
