/*
 * Counts down to the online-time gift and then lets the player claim it plainly or doubled. OnOpen
 * copies the gift's id from the player model, draws its reward and starts a routine that redraws
 * the state each second until the gift is ready. Both ways of claiming end in Claim, which sends
 * the request and closes the panel.
 */
#include "game/ui/village/gifts/PanelGift.h"

#include "game/core/ModelSystem.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/Gift.h"
#include "game/tables/GiftConfig.h"
#include "game/ui/common/icons/RewardStack.h"
#include "game/ui/common/icons/UIViewItem.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "protocol/Codes.h"

void PanelGift::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    giftId = ModelPlayer::inst().giftId;
    // -1 until the gifts are first worked out, 0 once every online-time gift is claimed: no gift to look up.
    if (giftId <= 0 || !GiftConfig::GetItem(giftId)) return OnClose();
    refresh();
    // Stops a countdown left from an earlier opening, so that two never run side by side.
    StopAllRoutines();
    StartRoutine(CountDown());
}

void PanelGift::refresh() {
    const Gift::Reward reward = Gift::FirstReward(*GiftConfig::GetItem(giftId));
    itemList->Foreach<UIViewItem>(
        1, [&](int, UIViewItem& view) { view.Init(RewardStack(reward.type, reward.id, reward.count), true); });
}

// The check comes before the wait, so the panel is right at once on opening. The call that finds
// no time left still draws the ready state, then ends the loop.
Routine PanelGift::CountDown() {
    while (ShowCountdown()) co_await Seconds(1);
}

bool PanelGift::ShowCountdown() {
    // Read afresh from the model on each pass; this panel does not count the seconds itself.
    const int secondsLeft = ModelPlayer::inst().reTime;
    const bool counting = secondsLeft > 0;
    // Without a phone's advert service the advert button could never pay out, so a plain hint stands in for it.
    const bool offersAdvert = !counting && VelmoraSDK::available();
    Prapare->SetActive(counting);
    giftTime->SetText(ModelSystem::FormatTime(secondsLeft));
    btnSure->SetUsable(!counting);
    readyTip->SetActive(!counting && !offersAdvert);
    adTip->SetActive(offersAdvert);
    btnWatch->SetActive(offersAdvert);
    return counting;
}

void PanelGift::OnBtnSureClick() { Claim(RewardFactor::Plain); }

// Reached through OnAdvertReward, not from a button of its own.
void PanelGift::getDouble() { Claim(RewardFactor::Doubled); }

void PanelGift::Claim(int factor) {
    ModelPlayer::inst().C2SGetGiftRewards(giftId, 0, factor);
    OnClose();
}

void PanelGift::openAdvertise() {
    // Only starts the advert. The claim waits for OnAdvertReward, so an advert without a reward
    // claims nothing here.
    VelmoraSDK::inst().openAdvertise("PanelGift");
    VelmoraSDK::inst().afEvent("iaa_gift_click");
}

void PanelGift::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(btnMask, itemList, btnSure, btnWatch, giftTime, Prapare, readyTip, adTip);
    BIND_ACTIONS(OnBtnSureClick, openAdvertise);
}
