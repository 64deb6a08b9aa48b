#include "game/ui/common/cards/PanelCardInfoUpgrade.h"

#include "game/models/ModelGuide.h"
#include "game/tables/CardConfig.h"
#include "game/ui/common/Labels.h"
#include "game/ui/common/cards/CardFace.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void PanelCardInfoUpgrade::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    _cardId = param.Get<int>(1);
    _onUpgradeClick = param.GetOr<std::function<void(int)>>(4);
    const auto card = CardConfig::GetItem(_cardId);
    // An upgrade of 0 means the card cannot be upgraded: there is no upgraded card to look up.
    const auto upgraded = card && card->upgrade != 0 ? CardConfig::GetItem(card->upgrade) : nullptr;
    if (!upgraded) return OnClose();

    // The card text reads as on every other screen: a fraction such as a share of health shows as a percentage.
    CardFace{*background, *icon, *imgCost, *textCost, *textName, *textDesc}.Show(*card, card->nature);
    CardFace{*backgroundUpgrade, *iconUpgrade, *imgCostUpgrade, *textCostUpgrade, *textNameUpgrade, *textDescUpgrade}
        .Show(*upgraded, upgraded->nature);
    ShowAffordable(*textCostMoney, param.Get<int>(2), param.Get<bool>(3));
}

void PanelCardInfoUpgrade::OnUpgradeClick() {
    ModelGuide::inst().ReportTargetUsed();
    if (_onUpgradeClick) _onUpgradeClick(_cardId);
    OnClose();
}

void PanelCardInfoUpgrade::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(background, icon, imgCost, textCost, textName, textDesc, textCostMoney);
    BIND_FIELDS(backgroundUpgrade, iconUpgrade, imgCostUpgrade, textCostUpgrade, textNameUpgrade, textDescUpgrade);
    BIND_ACTIONS(OnUpgradeClick);
}
