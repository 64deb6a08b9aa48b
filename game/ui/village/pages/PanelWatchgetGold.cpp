/*
 * Shows the gold waiting in the buildings and collects it at one of two factors. The plain button
 * and the advert's reward both end in goGetGold, which sends the request, tells the main quest and
 * closes the panel.
 */
#include "game/ui/village/pages/PanelWatchgetGold.h"

#include "game/models/ModelMainTask.h"
#include "game/models/ModelPlayer.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "protocol/Codes.h"

void PanelWatchgetGold::OnCreate() {
    UIPanel::OnCreate();
    btnSure->onClick.Subscribe(this, [this] { goGetGold(RewardFactor::Plain); });
    btnMask->onClick.Subscribe(this, [this] { OnClose(); });
    // Without the SDK no advert can be played, so only the plain collection is offered.
    btnWatch->SetActive(VelmoraSDK::available());
}

void PanelWatchgetGold::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    mGold->SetText(ModelPlayer::inst().GetBuildingGold());
}

void PanelWatchgetGold::goGetGold(int doub) {
    ModelPlayer::inst().C2SReceiveGold(doub);
    ModelMainTask::inst().GoldGet();
    OnClose();
}

void PanelWatchgetGold::openAdvertise() {
    VelmoraSDK::inst().afEvent("iaa_2xidlegold_click");
    // Nothing is collected at this point: the doubled request is sent only from OnAdvertReward.
    VelmoraSDK::inst().openAdvertise(node().name());
}

void PanelWatchgetGold::OnAdvertReward() { goGetGold(RewardFactor::Doubled); }

void PanelWatchgetGold::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(mGold, btnWatch, btnSure, btnMask);
    BIND_ACTIONS(openAdvertise);
}
