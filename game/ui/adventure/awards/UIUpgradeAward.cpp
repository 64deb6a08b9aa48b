/*
 * Shows one card and hands its id to the caller's callback when the pick-up button is clicked.
 * Init stores the id and the callback that the click and the tip popup read later, so it has to
 * run before either of them.
 */
#include "game/ui/adventure/awards/UIUpgradeAward.h"

#include "game/models/ModelGuide.h"
#include "game/ui/common/cards/CardItem.h"
#include "game/ui/common/cards/PanelCardInfo.h"
#include "game/ui/common/tips/TipsTrigger.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"

void UIUpgradeAward::OnCreate() {
    // The trigger is bound as optional, so a layout without one has no card popup.
    if (trigger) trigger->triggerEvent.Subscribe(this, &UIUpgradeAward::OnTipsTrigger);
}

void UIUpgradeAward::Init(int cardId, std::function<void(int)> callback) {
    _cardId = cardId;
    _callback = std::move(callback);
    item->Init(cardId);
}

void UIUpgradeAward::OnPickUpClick() {
    ModelGuide::inst().ReportTargetUsed();
    _callback(_cardId);
}

void UIUpgradeAward::OnTipsTrigger(bool show) const {
    if (!show) return PanelManager::inst().ClosePanel<PanelCardInfo>();
    PanelManager::inst().OpenPanel<PanelCardInfo>({item->node(), _cardId});
}

void UIUpgradeAward::Describe(Schema& schema) const {
    BIND_FIELDS(btnPickUp, item);
    BIND_OPTIONAL_FIELDS(trigger);
    BIND_ACTIONS(OnPickUpClick);
}
