#include "game/ui/common/cards/CardItem.h"

#include "framework/ui/PanelManager.h"
#include "game/models/ModelGuide.h"
#include "game/tables/CardConfig.h"
#include "game/tables/GuideSteps.h"
#include "game/ui/common/cards/CardFace.h"
#include "game/ui/common/cards/PanelCardInfo.h"
#include "game/ui/common/cards/PanelCardInfoUpgrade.h"
#include "game/ui/common/tips/TipsTrigger.h"
#include "platform/storage/Application.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/ScrollView.h"

namespace {

constexpr float kHoverSwell = 10;

Color HandCostColor(int cost, int printedCost) {
    if (cost == printedCost) return Color::white;
    return cost > printedCost ? Color::red : Color::green;
}

// A finger has no wheel, so moving straight up or down it scrolls a list that is full of cards.
bool IsSwipeThroughList(const Node& card, const PointerEvent& event) {
    constexpr float kSteepness = 2;
    const auto* list = card.GetInParents<ScrollView>();
    const Vec2 way = event.position - event.pressPosition;
    return Application::isMobile() && list && list->maxOffset() > 0 && std::abs(way.y) > kSteepness * std::abs(way.x);
}

}  // namespace

void CardItem::OnCreate() {
    if (showTip) node().GetOrAdd<TipsTrigger>().triggerEvent.Subscribe(this, &CardItem::OnTipsTrigger);
}

void CardItem::Init(int cardId, int count, bool enableCardInfo, bool isHandCard, int state) {
    if (const auto card = CardConfig::GetItem(cardId))
        Init(cardId, card->cost, card->nature, count, enableCardInfo, isHandCard, state);
}

void CardItem::Init(int cardId, int cost, int prop, int count, bool enableCardInfo, bool isHandCard, int /*state*/) {
    const auto card = CardConfig::GetItem(cardId);
    if (!card) return;
    _cardId = cardId;
    SetEnableCardInfo(enableCardInfo);

    CardFace{*background, *icon, *imgCost, *textCost, *textName, *textDesc}.Show(*card, prop);
    textCost->SetText(std::max(0, cost));
    textCost->SetColor(isHandCard ? HandCostColor(cost, card->cost) : Color::white);
    if (!textCount) return;
    textCount->SetActive(count > 1);
    textCount->SetText(Format("X{0}", count));
}

void CardItem::Blank() {
    _cardId = 0;
    CardFace{*background, *icon, *imgCost, *textCost, *textName, *textDesc}.Blank();
    if (textCount) textCount->SetActive(false);
}

void CardItem::SetGray(bool gray) {
    for (const auto& part : {icon, background}) part->SetMaterial(gray ? grayMat : nullptr);
}

void CardItem::SetEnableCardInfo(bool enable) { node().SetBlocksRaycasts(enable); }

void CardItem::SetUpgradeInfo(int upgradeCost, bool isEnough, CardCallback onUpgradeClick) {
    _upgradeCost = upgradeCost;
    _isEnough = isEnough;
    _onUpgradeClick = std::move(onUpgradeClick);
}

// Popups

void CardItem::OnPointerEnter(const PointerEvent&) {
    if (onClick || isClickShowTips || CanDrag) node().SetSwell(kHoverSwell);
}

void CardItem::OnPointerExit(const PointerEvent&) { node().SetSwell(0); }

void CardItem::OnPointerClick(const PointerEvent& event) {
    if (_beginDrag) return;
    if (!onClick && !isClickShowTips) return event.Pass();
    // A copy, as the callback may give the face another one.
    if (const CardCallback callback = onClick) callback(_cardId);
    if (alive() && isClickShowTips) ShowCardTips();
}

void CardItem::ShowCardTips(CardlockConfig::Row cardLockCfg) {
    auto& guide = ModelGuide::inst();
    Log::Info("当前引导ID::{0}", guide.curGuideId());
    if (guide.curGuideId() == GuideStep::TakeCard) return;
    guide.ReportTargetUsed();

    if (isShowUpgrade && (_upgradeCost != 0 || guide.curGuideId() == GuideStep::UpgradeCard))
        OpenUpgrade(_onUpgradeClick);
    else
        OpenInfo(std::move(cardLockCfg));
}

void CardItem::OnTipsTrigger(bool show) {
    auto& panels = PanelManager::inst();
    if (!show)
        panels.IsOpen<PanelCardInfo>() ? panels.ClosePanel<PanelCardInfo>() : panels.ClosePanel<PanelCardInfoUpgrade>();
    else if (isShowUpgrade && _upgradeCost != 0)
        OpenUpgrade({});
    else
        OpenInfo({});
}

void CardItem::OpenInfo(CardlockConfig::Row lock) {
    if (const auto card = CardConfig::GetItem(_cardId))
        PanelManager::inst().OpenPanel<PanelCardInfo>({node(), _cardId, card->nature, _lockInfo, std::move(lock)});
}

void CardItem::OpenUpgrade(CardCallback onUpgradeClick) {
    PanelManager::inst().OpenPanel<PanelCardInfoUpgrade>(
        {node(), _cardId, _upgradeCost, _isEnough, std::move(onUpgradeClick)});
}

// Dragging

void CardItem::setParent(Node& tramsform, int childrenLen) {
    _dragParent = tramsform;
    _childrenLen = childrenLen;
}

void CardItem::OnBeginDrag(const PointerEvent& event) {
    if (!CanDrag || IsSwipeThroughList(node(), event)) return event.Pass();
    PanelManager::inst().ClosePanel<PanelCardInfo>();
    _beginDrag = true;
    _index = node().siblingIndex();
    _home = node().parent();
    // The list must not close up around the gap, nor pull the card back into a cell.
    _pausedLayout = _home->Get<LayoutGroup>();
    if (_pausedLayout) _pausedLayout->SetEnabled(false);
    // Kept where it is on the screen: with its local place in the other parent it would leap away from the finger.
    if (_dragParent) node().SetParent(*_dragParent, Keep::WorldPlacement);
    node().SetSiblingIndex(_childrenLen - 1);
    // Where the card lies, rather than where the hover's swell draws its corner: put back there, it is in its place.
    _startpos = node().parent()->LocalToWorld(node().localPosition());
    _offset = node().parent()->ScreenToLocal(event.pressPosition) - node().localPosition();
}

void CardItem::OnDrag(const PointerEvent& event) {
    if (_beginDrag) node().SetLocalPosition(node().parent()->ScreenToLocal(event.position) - _offset);
}

void CardItem::OnEndDrag(const PointerEvent&) {
    if (!std::exchange(_beginDrag, false)) return;
    // Back among its list's items, which it must scroll and lay out with, rather than left behind in the drag layer.
    node().SetParent(*_home, Keep::WorldPlacement);
    node().SetSiblingIndex(_index);
    if (_pausedLayout) _pausedLayout->SetEnabled(true);
    if (const CardCallback callback = onDrag) callback(_cardId);
}

void CardItem::BackToStart() { node().SetWorldPosition(_startpos); }

void CardItem::Describe(Schema& schema) const {
    BIND_FIELDS(icon, imgCost, background, textCost, textName, textDesc);
    BIND_OPTIONAL_FIELDS(textCount);
    BIND_VALUES(grayMat, isClickShowTips, isShowUpgrade, showTip, CanDrag);
}
