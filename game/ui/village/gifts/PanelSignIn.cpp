/*
 * Draws the current month as a row of day cells and opens the reward popup for the next one.
 * Refresh works out curDay from the sign-ins so far, and the click handler takes the reward from
 * it, so Refresh must have run first. The popup sends the sign-in, and the model's update then
 * brings Refresh back.
 */
#include "game/ui/village/gifts/PanelSignIn.h"

#include "game/core/ModelSystem.h"
#include "game/core/VelmoraSDK.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/Gift.h"
#include "game/ui/village/gifts/PanelRuneBoxGet.h"
#include "game/ui/village/gifts/UIViewSignInItem.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"

namespace {

// Counted within this month of this year: the same month a year ago must not carry its days over.
int DaysSignedIn(const Date& today) {
    const player::SignInInfo& signIn = ModelPlayer::inst().info->signininfo();
    const DateTime last = ModelSystem::GetDate(signIn.signintime());
    // With 12 days signed and the last on 30 April, 2 May gives 0 and the calendar starts again at
    // day 1.
    return last.year == today.year && last.month == today.month ? signIn.days() : 0;
}

}  // namespace

void PanelSignIn::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    Refresh();
}

void PanelSignIn::AddListeners() { ModelPlayer::inst().onSignInUpdate.Subscribe(this, &PanelSignIn::Refresh); }

void PanelSignIn::Refresh() {
    const DateTime now = ModelSystem::inst().GetNow();
    const bool due = ModelPlayer::inst().CanSignIn();
    // Counts sign-ins, not dates, so a missed day skips no reward. After 4 sign-ins this is 5:
    // cells 1 to 4 show as signed, and 5 is marked if a sign-in is due.
    curDay = DaysSignedIn(now) + 1;
    btnSign->SetUsable(due);
    list->Foreach<UIViewSignInItem>(now.DaysInMonth(), [&](int index, UIViewSignInItem& cell) {
        const int day = index + 1;
        cell.Init(day, day < curDay);
        cell.MarkAsNext(due && day == curDay);
    });
}

void PanelSignIn::OnBtnSignClick() {
    const Gift::Reward reward = Gift::SignInReward(curDay);
    VelmoraSDK::inst().afEvent("act_dailysign");
    // The false says this is no box, which makes the popup send the sign-in on confirmation.
    PanelManager::inst().OpenPanel<PanelRuneBoxGet>({reward.id, reward.count, false});
}

void PanelSignIn::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(list, btnSign);
    BIND_ACTIONS(OnBtnSignClick);
}
