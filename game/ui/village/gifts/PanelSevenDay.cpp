/*
 * Shows the login rewards and claims the first one due. Each refresh, on opening or on a gift
 * update, redraws the cells and has canGetReward choose the next gift. That choice stays in curID,
 * which goGetReward sends, so the button and the claim agree.
 */
#include "game/ui/village/gifts/PanelSevenDay.h"

#include "game/core/VelmoraSDK.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/GiftConfig.h"
#include "game/ui/village/gifts/DueGifts.h"
#include "game/ui/village/gifts/SevenDayItem.h"
#include "platform/base/Log.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "protocol/Codes.h"

void PanelSevenDay::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    RefreshView();
}

void PanelSevenDay::AddListeners() { ModelPlayer::inst().onGiftUpdate.Subscribe(this, &PanelSevenDay::RefreshView); }

void PanelSevenDay::RefreshView() {
    const int day = ModelPlayer::inst().info->logininfo().condays();
    Log::Info("连续登录天数：：：{0}", day);
    // A cell's type doubles as its gift id here.
    for (const auto& cell : itemlist) cell->Refresh(hasReward(cell->type), day);
    btnGet->SetUsable(canGetReward());
}

bool PanelSevenDay::canGetReward() {
    const player::PlayerInfo& info = *ModelPlayer::inst().info;
    std::string states;
    for (const player::GiftInfo& gift : info.giftinfos()) states += Format("{0}:{1} ", gift.id(), gift.state());
    Log::Info("玩家登录天数为：：{0}", info.logininfo().condays());
    Log::Info("玩家领取信息为：：{0}", states);

    const auto due = DueGifts::OfSevenDays();
    // With gifts for days 1, 2 and 3 in table order, a login count of 3 and only the first
    // claimed, this keeps the second; -1 stands for none due.
    curID = due ? due->id : -1;
    return bool(due);
}

bool PanelSevenDay::hasReward(int id) { return ModelPlayer::inst().isGiftGet(id); }

void PanelSevenDay::goGetReward() {
    const auto gift = GiftConfig::GetItem(curID);
    // Only the last day's gift brings a hero; the others send 0.
    const int heroId = curID == SevenDayItem::kLastDay ? SevenDayItem::kLastDayHero : 0;
    ModelPlayer::inst().C2SGetGiftRewards(curID, heroId, RewardFactor::Plain);
    VelmoraSDK::inst().Report(gift->afname);
}

void PanelSevenDay::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(bg, btnGet, itemlist);
    BIND_ACTIONS(goGetReward);
}
