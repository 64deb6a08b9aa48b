#include "game/models/ModelPlayer.h"

#include "game/core/ModelMessage.h"
#include "game/core/ModelSystem.h"
#include "game/core/VelmoraSDK.h"
#include "game/models/KeyedList.h"
#include "game/models/Requests.h"
#include "game/tables/GiftConfig.h"

using player::GiftInfo;
using player::MonthCard;

namespace {

constexpr int kOnlineGiftType = 3;
constexpr int kGiftClaimed = 2;
constexpr int kLongAgoDays = 4;
constexpr int kMonthsPerYear = 12;

enum RedeemResult { kCodeInvalid = 1, kCodeUsed = 2, kCodeRefused = 3 };

bool IsRunning(const MonthCard& card) { return ModelSystem::inst().serverTime < card.time(); }

}  // namespace

// Gifts

std::vector<GiftConfig::Row> ModelPlayer::getTypeList(int type) const {
    return GiftConfig::Where([&](const auto& gift) { return gift.type == type; });
}

bool ModelPlayer::isGiftGet(int id) const {
    return KeyedList::Find(info->giftinfos(), &GiftInfo::id, id)->state() == kGiftClaimed;
}

int ModelPlayer::getGiftCanGetId() const {
    for (const auto& gift : getTypeList(kOnlineGiftType))
        if (!isGiftGet(gift->id)) return gift->id;
    return -1;
}

void ModelPlayer::updateTime() {
    const int online = info->logininfo().dayonlinetime();
    giftId = std::max(0, getGiftCanGetId());
    if (giftId == 0) {
        reTime = 0;
    } else if (reTime <= 0) {
        const auto& requirements = GiftConfig::GetItem(giftId)->requirements;
        reTime = requirements.empty() ? 0 : std::max(0, requirements.front() - std::max(0, online));
    }
    Log::Info("online for {0} s today: gift {1} is due in {2} s", online, giftId, reTime);
}

void ModelPlayer::CountDownGift() {
    if (reTime > 0) --reTime;
}

void ModelPlayer::C2SGetGiftRewards(int id, int heroId, int ddouble) {
    Send<player::C2SGetGiftRewards>(id, heroId, ddouble);
}

void ModelPlayer::S2CUpdateGiftInfo(const player::S2CUpdateGiftInfo& msg) {
    if (!msg.has_info()) return;
    Log::Info("gift update: {0}", msg.info().ShortDebugString());
    KeyedList::ReplaceOrAppend(*info.Edit().mutable_giftinfos(), &GiftInfo::id, msg.info());
    updateTime();
    onGiftUpdate.Raise();
    ShowToast(Text::RewardReceived);
    const auto gift = GiftConfig::GetItem(msg.info().id());
    if (gift && gift->type == kOnlineGiftType) VelmoraSDK::inst().afEvent("iaa_gift_reward");
}

void ModelPlayer::C2SReceiveGift() { Send<player::C2SReceiveGift>(); }

void ModelPlayer::S2CGiftCenter(const player::S2CGiftCenter& msg) { *info.Edit().mutable_gifts() = msg.items(); }

void ModelPlayer::C2SGetGiftWithCode(const std::string& code) { Send<player::C2SGetGiftWithCode>(code); }

void ModelPlayer::S2CUpdateGiftWithCode(const player::S2CUpdateGiftWithCode& msg) {
    switch (msg.code()) {
        case kCodeInvalid:
        case kCodeRefused: return ShowToast(Text::CodeInvalid);
        case kCodeUsed: return ShowToast(Text::CodeAlreadyUsed);
        default: return ShowToast(Text::RewardReceived);
    }
}

// Sign-in

bool ModelPlayer::CanSignIn() const {
    return info && ModelSystem::inst().IsBeforeToday(info->signininfo().signintime());
}

void ModelPlayer::C2SSignIn(int num) { Send<player::C2SSignIn>(num); }

void ModelPlayer::S2CUpdateSignInInfo(const player::S2CUpdateSignInInfo& msg) {
    *info.Edit().mutable_signininfo() = msg.info();
    onSignInUpdate.Raise();
}

// Month cards

Record<MonthCard> ModelPlayer::GetMonthCard(int id) const {
    const auto card = KeyedList::Find(info->monthcards(), &MonthCard::id, id);
    return card && IsRunning(*card) ? card : nullptr;
}

bool ModelPlayer::CanReceiveMonthCard(const Record<MonthCard>& monthCard) const {
    return monthCard && monthCard->time() >= ModelSystem::inst().serverTime &&
           ModelSystem::inst().IsBeforeToday(monthCard->receivedtime());
}

bool ModelPlayer::CanReceiveMonthCard() const {
    return std::ranges::any_of(info->monthcards(),
                               [&](const MonthCard& card) { return IsRunning(card) && CanReceiveMonthCard(card); });
}

void ModelPlayer::C2SReceiveMonthCard(int id) {
    ConfirmSent(Text::RewardReceived);
    Send<player::C2SReceiveMonthCard>(id);
}

void ModelPlayer::S2CUpdateMonthCard(const player::S2CUpdateMonthCard& msg) {
    if (!msg.has_monthcard()) return;
    KeyedList::ReplaceOrAppend(*info.Edit().mutable_monthcards(), &MonthCard::id, msg.monthcard());
    onMonthCardUpdate.Raise();
}

// Top-ups

bool ModelPlayer::IsFirstCharge(int cfgId) const { return !KeyedList::Contains(info->firstcharge(), cfgId); }

bool ModelPlayer::IsFirstRecharge() const { return info->firstchargetime() >= 0; }

int ModelPlayer::getFirstChargeDay() const {
    if (info->generalgoods().empty()) return 0;
    const Date first = ModelSystem::GetDate(info->generalgoods(0).time());
    const Date today = ModelSystem::inst().GetNow();
    const int monthsSince = (today.year - first.year) * kMonthsPerYear + today.month - first.month;
    return monthsSince > 1 ? kLongAgoDays : today.DaysSince(first);
}

void ModelPlayer::S2CUpdateFirstCharge(const player::S2CUpdateFirstCharge& msg) {
    Log::Info("first top-ups: {0}", KeyedList::Describe(msg.firstcharge()));
    *info.Edit().mutable_firstcharge() = msg.firstcharge();
    onFirstChargeUpdate.Raise();
}

void ModelPlayer::S2CUpdateGeneralGoods(const player::S2CUpdateGeneralGoods& msg) {
    if (!msg.has_good()) return;
    *info.Edit().add_generalgoods() = msg.good();
    onGiftUpdate.Raise();
}
