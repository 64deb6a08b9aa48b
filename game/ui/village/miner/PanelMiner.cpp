/*
 * Shows the miner slots and the price of two kinds of dig, and sends the request to start one.
 * Refresh redraws slots and prices together, on opening and whenever the miner data or the
 * player's coins change.
 */
#include "game/ui/village/miner/PanelMiner.h"

#include "game/core/VelmoraSDK.h"
#include "game/models/ModelMiner.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/MinerConfig.h"
#include "game/ui/common/Labels.h"
#include "game/ui/village/miner/UIViewMinerItem.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

namespace {

// Row ids in MinerConfig, which give the prices, and also the values passed to C2SSetMinerSlot.
constexpr int kShallowDig = 101;
constexpr int kDeepDig = 102;

// An id without a row leaves the label's text as it was.
void ShowCost(Label& label, int jobId) {
    if (const auto job = MinerConfig::GetItem(jobId)) ShowPrice(label, job->cost, ModelPlayer::inst().info->gold());
}

}  // namespace

void PanelMiner::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    Refresh();
}

void PanelMiner::AddListeners() {
    ModelMiner::inst().onDataUpdate.Subscribe(this, &PanelMiner::Refresh);
    // Prices are shown against the player's gold, so a change in coins must redraw them even if no
    // slot has changed.
    ModelPlayer::inst().onCoinUpdate.Subscribe(this, &PanelMiner::Refresh);
}

void PanelMiner::Refresh() {
    const ModelMiner& miner = ModelMiner::inst();
    minerList->Foreach<UIViewMinerItem>(1, [&](int index, UIViewMinerItem& slot) {
        slot.Init(miner.GetMinerSlot(index), miner.IsSlotUnlock(index), index);
    });
    ShowCost(*textCost101, kShallowDig);
    ShowCost(*textCost102, kDeepDig);
}

void PanelMiner::OnBtnSet101Click() {
    ModelMiner::inst().C2SSetMinerSlot(kShallowDig);
    // Reported as soon as the request is sent, without waiting for an answer, so it counts clicks
    // and not digs that began.
    VelmoraSDK::inst().Report("act_deploy_basicchest");
}

void PanelMiner::OnBtnSet102Click() {
    ModelMiner::inst().C2SSetMinerSlot(kDeepDig);
    VelmoraSDK::inst().Report("act_deploy_advancechest");
}

void PanelMiner::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(minerList, textCost101, textCost102);
    BIND_ACTIONS(OnBtnSet101Click, OnBtnSet102Click);
}
