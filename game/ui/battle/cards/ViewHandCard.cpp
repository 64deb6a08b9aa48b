#include "game/ui/battle/cards/ViewHandCard.h"

#include "game/tables/CardConfig.h"
#include "game/ui/battle/side/ViewBattlePlayerInfo.h"
#include "game/ui/common/cards/CardItem.h"
#include "game/ui/common/layout/CustomHorizontalLayoutGroup.h"
#include "platform/template/Schema.h"
#include "platform/time/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

constexpr float kPlaySeconds = 0.4f;
constexpr float kChoosableHeight = 24, kRaiseSeconds = 0.3f;
constexpr Color kUnusableShade{0.68f, 0.66f, 0.74f, 1};
// As the rows hang their cards.
constexpr Vec2 kPivot{0, 1}, kAnchor{0.5f, 1};

float ScaleOnScreen(const Node& node) { return std::hypot(node.toScreen().y.x, node.toScreen().y.y); }

}  // namespace

std::vector<ViewHandCard*> ViewHandCard::AllIn(const Node& row) {
    std::vector<ViewHandCard*> views;
    for (const Node* child : row.children())
        if (auto* view = child->Get<ViewHandCard>()) views.push_back(view);
    return views;
}

ViewHandCard* ViewHandCard::FindIn(const Node& row, int guid) {
    for (ViewHandCard* view : AllIn(row))
        if (view->guid() == guid) return view;
    return nullptr;
}

void ViewHandCard::Init(Node& dragRect, Node& parent, Node& battleCardList, ViewBattlePlayerInfo& playerInfo,
                        bool inHand) {
    _dragRect = dragRect;
    _parent = parent;
    _battleCardList = battleCardList;
    _viewPlayer = playerInfo;
    isInHand = inHand;
    lockState = false;
}

void ViewHandCard::Reset() {
    EndDragging();
    Tween::KillUnder(node());
    for (Node* part : {&node(), body.get(), &item->node(), cardBack.get(), imgUsable.get()}) {
        if (!part) continue;
        part->SetAnchoredPosition({0, 0});
        part->SetScale(1);
        part->SetRotation(0);
        part->SetRotationY(0);
    }
    node().SetPivot(kPivot);
    node().SetAnchor(kAnchor);
    DrawOnTop(false);
    ShowGlow(false);
    item->SetEnableCardInfo(false);
    _hasDrag = false;
}

// What it says

bool ViewHandCard::isLocal() const { return _viewPlayer && _viewPlayer->isSelf; }

int ViewHandCard::cost() {
    if (!_viewPlayer) return 0;
    if (_card.isfixedcost()) return _card.addcost();
    if (!_viewPlayer->battleInfo) {
        const auto row = CardConfig::GetItem(_card.cardid());
        return row ? row->cost : 0;
    }
    const int current = CardRules::Cost(_viewPlayer->rules(), _card);
    costState = CardRules::CompareCost(_card.cardid(), current);
    return current;
}

bool ViewHandCard::_usable() {
    if (!_viewPlayer || !_viewPlayer->battleInfo || node().parent() != _parent.get()) return false;
    std::vector<int> rowCosts;
    for (ViewHandCard* played : AllIn(*_battleCardList)) rowCosts.push_back(played->cost());
    return CardRules::IsUsable(_viewPlayer->rules(), _card, rowCosts);
}

void ViewHandCard::RefreshCard(const battle::BattleHandCard& card) {
    _card = card;
    RefreshCard(Plain);
}

void ViewHandCard::RefreshCard(int state) {
    // The glow and the face that takes the click are the choose mark: redrawn as outside a choice, a card that may be
    // chosen would lose both during one, and a card that may not would light up.
    if (isLocal()) ShowGlow(_isChoose || (!(_viewPlayer->isChoosing() && lockState) && _usable()));
    // A card without a row still takes its place and its marks. Its face is blanked, as the view may come from the pool
    // or be given another card, and the face of the card it showed before would tell the player of a card not held.
    if (const auto row = CardConfig::GetItem(_card.cardid())) {
        item->Init(row->id, cost(), CardRules::GetHandCardProp(_card), 1, _isChoose, true, state);
        if (_card.istemp()) item->textName->SetText("*" + row->name);
    } else {
        item->Blank();
    }
    if (textMultiple) {
        textMultiple->SetActive(_card.multiple() > 0);
        textMultiple->SetText(Format("x{0}", int64_t{_card.multiple()} + 1));
    }
    if (steal && _viewPlayer) steal->SetActive(_card.ownerindex() != _viewPlayer->index());
}

void ViewHandCard::ShowGlow(bool lit) {
    // Only the player's cards glow: a glow asks for a play that the opponent's never take, and tells of hidden ones.
    if (imgUsable) imgUsable->SetActive(lit && isLocal());
    // Between two glowing neighbours, the lack of a glow alone is easy to miss.
    const bool dim = !lit && isLocal() && node().parent() == &_viewPlayer->listHandCards->node();
    for (const auto& part : {item->icon, item->background}) part->SetShade(dim ? kUnusableShade : Color::white);
}

void ViewHandCard::ShowFace(bool face) {
    item->SetActive(face);
    cardBack->SetActive(!face);
}

void ViewHandCard::ShowCardDirect(const battle::BattleHandCard& card, bool /*isObservable*/) {
    RefreshCard(card);
    ShowFace(true);
    _isShowTips = true;
    if (_isChoose) SetChoose(true);
}

// Choices

void ViewHandCard::SetChoose(bool choose) {
    ShowGlow(choose);
    _isShowTips = false;
    lockState = true;
    _isChoose = choose;
    if (!choose) return;
    RaiseFace(kChoosableHeight);
    item->SetEnableCardInfo(true);
}

void ViewHandCard::ResetChoose() {
    ShowGlow(_usable());
    RaiseFace(0);
    item->onClick = {};
    item->SetEnableCardInfo(false);
    lockState = false;
    _isShowTips = true;
    _isChoose = false;
}

void ViewHandCard::RaiseFace(float height) {
    Tween::Move(item->node(), {0, height}, kRaiseSeconds);
    if (imgUsable) Tween::Move(*imgUsable, {0, height}, kRaiseSeconds);
}

// Moving and turning

void ViewHandCard::MoveUnder(Node& parent) {
    EndDragging();
    Tween::Kill(node());
    const Vec2 center = node().screenRect().center(), drawnAt = body->worldPosition();
    const float drawnScale = ScaleOnScreen(*body);

    node().SetParent(parent, Keep::WorldPlacement);
    node().SetScale(1);
    node().SetLocalPosition(parent.ScreenToLocal(center) - node().rect().center());
    body->SetWorldPosition(drawnAt);
    body->SetScale(drawnScale / ScaleOnScreen(node()));
    Settle();
}

void ViewHandCard::PivotOnCenter() {
    const Vec2 center = node().LocalToWorld(node().rect().center());
    node().SetPivot(Vec2(0.5f));
    node().SetAnchor(Vec2(0.5f));
    node().SetWorldPosition(center);
}

void ViewHandCard::TurnOut() {
    Node& shown = showsBack() ? *cardBack : item->node();
    ShowGlow(false);
    Tween::Kill(shown);
    shown.SetRotationY(0);
    Tween::RotateY(shown, kEdgeOn, kHalfTurn);
}

void ViewHandCard::TurnIn(bool endsReveal) {
    for (Node* part : {showsBack() ? cardBack.get() : &item->node(), imgUsable.get()}) {
        if (!part) continue;
        part->SetRotationY(kEdgeOn);
        Tween::RotateY(*part, 0, kHalfTurn).OnComplete(this, [this, endsReveal] {
            _isShowTips = endsReveal || _isShowTips || !lockState;
        });
    }
}

Routine ViewHandCard::TurnFaceUp(bool endsReveal) {
    TurnOut();
    co_await Seconds(kHalfTurn);
    RefreshCard(Plain);
    ShowFace(true);
    TurnIn(endsReveal);
}

Routine ViewHandCard::TurnFaceDown() {
    TurnOut();
    co_await Seconds(kHalfTurn);
    ShowFace(false);
    TurnIn();
}

Routine ViewHandCard::ShowCard(battle::BattleHandCard card) {
    _card = std::move(card);
    _isShowTips = false;
    co_await ShowAnim();
}

Routine ViewHandCard::ShowAnim() {
    ShowFace(false);
    co_await TurnFaceUp(/*endsReveal=*/true);
}

Routine ViewHandCard::UseCard() {
    _isShowTips = true;
    ShowGlow(false);
    co_await Seconds(kPlaySeconds);
}

void ViewHandCard::Describe(Schema& schema) const {
    BIND_FIELDS(body, item, cardBack);
    BIND_OPTIONAL_FIELDS(imgUsable, textMultiple, steal);
}
