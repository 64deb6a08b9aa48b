// The one card face of the game. It opens the card popups, and can be dragged within a list.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/tables/CardlockConfig.h"
#include "platform/scene/Component.h"
#include "platform/scene/PointerHandler.h"

class Image;
class Label;
class LayoutGroup;
class Material;

class CardItem : public Component, public PointerHandler {
public:
    using CardCallback = std::function<void(int cardId)>;

    Handle<Image> icon, imgCost, background;
    Handle<Label> textCost, textName, textDesc, textCount;

    CardCallback onClick;
    CardCallback onDrag;  // when a drag has ended; the card stays where it was dropped

    bool isClickShowTips = true;  // a click opens the card's popup
    bool isShowUpgrade = false;   // that popup is the upgrade's, once SetUpgradeInfo has given a price
    bool showTip = true;          // a held finger shows the popup too; read when the face is created
    bool CanDrag = false;

    int cardId() const { return _cardId; }
    // A card without a row changes nothing. Without `enableCardInfo` the pointer passes through the face.
    void Init(int cardId, int count = 1, bool enableCardInfo = true, bool isHandCard = false, int state = 0);
    // A hand card's `cost` is red when above the printed one and green when below; `prop` is its element.
    void Init(int cardId, int cost, int prop, int count, bool enableCardInfo, bool isHandCard, int state);

    // Shows no card, as for an id that has no row.
    void Blank();
    void SetGray(bool gray);
    void SetEnableCardInfo(bool enable);
    void SetUpgradeInfo(int upgradeCost, bool isEnough, CardCallback onUpgradeClick);
    void SetLockInfo(std::string info) { _lockInfo = std::move(info); }
    // With a lock row, the popup offers to unlock the card.
    void ShowCardTips(CardlockConfig::Row cardLockCfg = {});

    // The node that the card moves in while it is dragged, and how many children it must be drawn above.
    void setParent(Node& tramsform, int childrenLen);
    void BackToStart();

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;
    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;

private:
    void OnTipsTrigger(bool show);
    void OpenInfo(CardlockConfig::Row lock);
    void OpenUpgrade(CardCallback onUpgradeClick);

    std::shared_ptr<Material> grayMat;
    int _cardId = 0;
    std::string _lockInfo;

    int _upgradeCost = 0;
    bool _isEnough = false;
    CardCallback _onUpgradeClick;

    Handle<Node> _dragParent, _home;
    Handle<LayoutGroup> _pausedLayout;
    int _childrenLen = 0;
    bool _beginDrag = false;
    int _index = 0;
    Vec2 _offset{0}, _startpos{0};
};
