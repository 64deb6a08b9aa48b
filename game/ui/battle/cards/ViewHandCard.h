// One card on the battlefield, wherever it lies: it shows what it costs and whether it can be played, turns over, and
// is dragged to be played. ViewHandCardInput.cpp holds what it does under the pointer.
#pragma once

#include <vector>

#include "game/rules/CardRules.h"
#include "platform/scene/Node.h"
#include "platform/scene/PointerHandler.h"

class CardItem;
class Label;
class ViewBattlePlayerInfo;

class ViewHandCard : public Component, public PointerHandler {
public:
    static constexpr float kHalfTurn = 0.2f;  // seconds
    static constexpr float kEdgeOn = -90;     // degrees about the vertical axis
    // How a refresh came about; the face is told.
    enum RefreshState { Plain = -1, MpUnchanged = 0, MpRose = 1, MpFell = 2 };

    // The views among the children of `row`, in order, and the first of them that shows the card `guid`.
    static std::vector<ViewHandCard*> AllIn(const Node& row);
    static ViewHandCard* FindIn(const Node& row, int guid);

    Handle<CardItem> item;
    bool lockState = false;  // a locked view cannot be dragged
    bool isInHand = false;
    CardRules::CostState costState = CardRules::CostState::Equal;

    // `parent` is the view's home: it returns there, and can be played only from there.
    void Init(Node& dragRect, Node& parent, Node& battleCardList, ViewBattlePlayerInfo& playerInfo, bool inHand);
    // Undoes what its last use has left on how it lies: a view parked in the middle of a turn, a lift or a drag would
    // come back turned, raised or held, and its last drag would swallow its first click. Its choose mark and whether a
    // click opens its popup stay.
    void Reset();

    const battle::BattleHandCard& card() const { return _card; }
    int guid() const { return _card.guid(); }
    int cost();
    bool _usable();
    bool choosable() const { return _isChoose; }
    bool showsBack() const { return cardBack->activeSelf(); }
    virtual bool hidesInHand() const { return false; }

    virtual Routine UseCard();
    virtual void ShowCardDirect(const battle::BattleHandCard& card, bool isObservable);
    virtual Routine ShowCard(battle::BattleHandCard card);
    virtual Routine ShowAnim();
    virtual void RefreshCard(const battle::BattleHandCard& card);
    virtual void RefreshCard(int state = Plain);
    virtual void ResetChoose();
    virtual void SetChoose(bool choose);

    // Hangs it under `parent` at scale 1 without a jump on the screen, and ends whatever was moving it.
    void MoveUnder(Node& parent);
    // Anchors it by its middle, about which it then rotates, without moving it.
    void PivotOnCenter();

    // A half-turn of the side that shows: to edge-on, and from there. A turn in that ends a drawn card's reveal lets a
    // click open its popup, also when the hand has been locked meanwhile.
    void TurnOut();
    void TurnIn(bool endsReveal = false);
    // Both end when the second half-turn begins.
    Routine TurnFaceUp(bool endsReveal = false);
    Routine TurnFaceDown();

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent&) override {}
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;
    void Describe(Schema& schema) const override;

protected:
    void ShowFace(bool face);

    battle::BattleHandCard _card;
    bool _isShowTips = false;  // a click opens the card's popup
    Handle<Node> cardBack;

private:
    bool isLocal() const;
    void ShowGlow(bool lit);
    void RaiseFace(float height);

    bool MayBeDragged();
    void EndDragging();
    void DropToPlay();
    void DropToEquip();
    void ReturnHome();
    void HideInfo();

    void Magnify();
    // Draws it upright above the other cards, around that point of its own rectangle.
    void Lift(Vec2 center, float scaleOnScreen);
    void Settle();
    void DrawOnTop(bool onTop);

    Handle<Node> body;  // all that is drawn; it swells and shrinks while the view's own rectangle keeps its place
    Handle<Node> imgUsable, steal;
    Handle<Label> textMultiple;

    Handle<ViewBattlePlayerInfo> _viewPlayer;
    Handle<Node> _dragRect, _parent, _battleCardList, _dragParent;
    int _index = 0;   // among its home's children when the drag began
    Vec2 _offset{0};  // from its pivot to where the pointer holds it
    bool _beginDrag = false;
    bool _hasDrag = false;  // since the last click
    bool _isChoose = false;
};
