/*
 * Runs a village page with three buttons, a gift countdown and a tutorial mask. The gift state is
 * read again on opening and on either player event, while a routine redraws the countdown each
 * second from the time that the player model holds. The tutorial works only by the order of the
 * children: a place that comes after the mask is drawn over it, and one before it lies underneath.
 */
#include "game/ui/village/pages/PanelVillage1.h"

#include "game/core/ModelMessage.h"
#include "game/core/ModelSystem.h"
#include "game/core/VelmoraSDK.h"
#include "game/models/ModelGuide.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/GuideSteps.h"
#include "game/tables/Text.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace {

// Beyond the last of the ten children (nine places and the mask): a place moved there is drawn above them all.
constexpr int kTop = 11;

}  // namespace

void PanelVillage1::OnCreate() {
    UIPanel::OnCreate();
    btnMiner->onClick.Subscribe(this, &PanelVillage1::OnBtnMinerClick);
    btnShop->onClick.Subscribe(this, &PanelVillage1::OnBtnShopClick);
    btnGift->onClick.Subscribe(this, &PanelVillage1::OnBtnGiftClick);
}

// A new day renews the online gifts with the whole account, which raises no gift event.
void PanelVillage1::AddListeners() {
    ModelPlayer::inst().onGiftUpdate.Subscribe(this, &PanelVillage1::refreshGift);
    ModelPlayer::inst().onInfoUpdate.Subscribe(this, &PanelVillage1::refreshGift);
}

void PanelVillage1::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    refreshGift();
    showGuide();
}

void PanelVillage1::refreshGift() {
    ModelPlayer& player = ModelPlayer::inst();
    loginTime = player.info->logininfo().dayonlinetime();
    giftId = player.getGiftCanGetId();
    const bool hasGift = giftId != 0 && giftId != kNoGift;
    // Without a gift the countdown has nothing to count to, so the model's own remaining time is
    // cleared before ShowCountdown reads it.
    if (!hasGift) player.reTime = 0;
    btnGift->SetActive(hasGift);
    ShowCountdown();
    // Each gift or account event comes through here, so a routine that already runs is kept.
    // Starting another would leave several redrawing the same label.
    if (!_ticker.running()) _ticker = StartRoutine(TickCountdown());
}

void PanelVillage1::ShowCountdown() {
    const int secondsLeft = ModelPlayer::inst().reTime;
    giftTime->SetText(ModelSystem::FormatTime(secondsLeft));
    redTip->SetActive(giftId != kNoGift && secondsLeft <= 0);
}

Routine PanelVillage1::TickCountdown() {
    for (;;) {
        // The wait comes first because refreshGift has just drawn the countdown. The loop has no
        // end of its own and counts nothing down: it only shows the current reTime.
        co_await Seconds(1);
        ShowCountdown();
    }
}

void PanelVillage1::showGuide() {
    const bool guided = ModelGuide::inst().IsInGuide();
    guideMask->SetActive(guided);
    if (!guided) return;
    switch (ModelGuide::inst().curGuideId()) {
        case GuideStep::Shop: btnShop->node().SetSiblingIndex(kTop); break;
        case GuideStep::Buildings:
            // The shop goes back to place 2 and the mask to place 3, so the children from place 4
            // on are drawn above the mask.
            btnShop->node().SetSiblingIndex(2);
            guideMask->SetSiblingIndex(3);
            break;
        case GuideStep::Gift:
            // The order matters: the mask goes last, then the gift goes last in its turn and ends
            // up above the mask. Swapped, the two calls would cover the gift.
            guideMask->SetSiblingIndex(kTop);
            btnGift->node().SetSiblingIndex(kTop);
            break;
        case GuideStep::Miner:
            // Undoes the lift of the Gift step, so that only the miner's house stands above the
            // mask.
            btnGift->node().SetSiblingIndex(2);
            guideMask->SetSiblingIndex(kTop);
            btnMiner->node().SetSiblingIndex(kTop);
            break;
        default: btnMiner->node().SetSiblingIndex(0);
    }
}

void PanelVillage1::OnBtnMinerClick() {
    PanelManager::inst().OpenPanel("PanelMiner");
    VelmoraSDK::inst().Report("act_click_runehouse");
}

void PanelVillage1::OnBtnShopClick() {
    // During the tutorial a click on the shop does nothing, even in the step that lifts it.
    if (!ModelGuide::inst().IsInGuide()) PanelManager::inst().OpenPanel("PanelShop");
}

void PanelVillage1::OnBtnGiftClick() {
    if (giftId == kNoGift) return ShowToast(Text::NoGiftToClaim);
    VelmoraSDK::inst().Report("act_click_goldbox");
    PanelManager::inst().OpenPanel("PanelGift", {giftId, ModelPlayer::inst().reTime});
}

void PanelVillage1::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(btnMiner, btnGift, btnShop, giftTime, redTip, guideMask);
}
