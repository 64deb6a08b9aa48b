#include "game/models/ModelPlayer.h"

#include "game/core/ModelMessage.h"
#include "game/core/ModelSystem.h"
#include "game/core/VelmoraSDK.h"
#include "game/models/KeyedList.h"
#include "game/models/Requests.h"
#include "game/tables/Gift.h"
#include "game/tables/GiftConfig.h"
#include "protocol/Codes.h"

using player::GiftInfo;
using player::MonthCard;

namespace {

constexpr int kLongAgoDays = 4;
constexpr int kMonthsPerYear = 12;

bool IsRunning(const MonthCard& card) { return ModelSystem::inst().serverTime < card.time(); }

void LogOnlineTime(const player::PlayerInfo& account) {
    Log::Info("online for {0} s today", account.logininfo().dayonlinetime());
}

GiftConfig::Row NextOnlineGift(const ModelPlayer& player) {
    for (const auto& gift : player.getTypeList(Gift::OnlineTime)) {
        const bool claimed = player.isGiftGet(gift->id);
        Log::Info("online gift {0} is {1}", gift->id, claimed ? "claimed" : "not claimed");
        if (!claimed) return gift;
    }
    return {};
}

}  // namespace

// Gifts

std::vector<GiftConfig::Row> ModelPlayer::getTypeList(int type) const {
    return GiftConfig::Where([&](const auto& gift) { return gift.type == type; });
}

bool ModelPlayer::isGiftGet(int id) const {
    Log::Info("looking up gift {0}", id);
    return KeyedList::Find(info->giftinfos(), &GiftInfo::id, id)->state() == Gift::kClaimed;
}

// A claimed gift is passed over even while the online time on record falls short of it: the client never advances
// that time, so a gift reached and claimed in this session would otherwise be offered again.
int ModelPlayer::getGiftCanGetId() const {
    LogOnlineTime(*info);
    for (const auto& gift : getTypeList(Gift::OnlineTime))
        if (!isGiftGet(gift->id)) return gift->id;
    return -1;
}

void ModelPlayer::updateTime() {
    LogOnlineTime(*info);
    const auto gift = NextOnlineGift(*this);
    giftId = gift ? gift->id : 0;
    if (!gift) {
        reTime = 0;
        return;
    }
    if (reTime <= 0) reTime = std::max(0, Gift::Requirement(*gift) - std::max(0, info->logininfo().dayonlinetime()));
    Log::Info("gift {0} is due in {1} s", giftId, reTime);
}

void ModelPlayer::CountDownGift() {
    if (reTime > 0) --reTime;
}

void ModelPlayer::C2SGetGiftRewards(int id, int heroId, int ddouble) {
    Send<player::C2SGetGiftRewards>(id, heroId, ddouble);
}

void ModelPlayer::S2CUpdateGiftInfo(const player::S2CUpdateGiftInfo& msg) {
    // An absent gift reads as gift 0: it would be added to the gifts, and a reward announced that never came.
    if (!msg.has_info()) return;
    Log::Info("gift update: {0}", msg.info().ShortDebugString());
    KeyedList::ReplaceOrAppend(*info.Edit().mutable_giftinfos(), &GiftInfo::id, msg.info());
    updateTime();
    onGiftUpdate.Raise();
    ShowToast(Text::RewardReceived);
    const auto gift = GiftConfig::GetItem(msg.info().id());
    if (gift && gift->type == Gift::OnlineTime) VelmoraSDK::inst().afEvent("iaa_gift_reward");
}

void ModelPlayer::C2SReceiveGift() { Send<player::C2SReceiveGift>(); }

void ModelPlayer::S2CGiftCenter(const player::S2CGiftCenter& msg) { *info.Edit().mutable_gifts() = msg.items(); }

void ModelPlayer::C2SGetGiftWithCode(const std::string& code) { Send<player::C2SGetGiftWithCode>(code); }

void ModelPlayer::S2CUpdateGiftWithCode(const player::S2CUpdateGiftWithCode& msg) {
    switch (msg.code()) {
        case RedeemResult::Invalid:
        case RedeemResult::Refused: return ShowToast(Text::CodeInvalid);
        case RedeemResult::AlreadyUsed: return ShowToast(Text::CodeAlreadyUsed);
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
    // An absent card reads as month card 0, which would be added to the player's cards.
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
    // Counted in calendar days across the turn of the year too, as the server counts them: a purchase on the last
    // day of December is one day old on New Year's Day, not long ago with every later gift due at once.
    const int monthsSince = (today.year - first.year) * kMonthsPerYear + today.month - first.month;
    return monthsSince > 1 ? kLongAgoDays : today.DaysSince(first);
}

void ModelPlayer::S2CUpdateFirstCharge(const player::S2CUpdateFirstCharge& msg) {
    Log::Info("first top-ups: {0}", KeyedList::Describe(msg.firstcharge()));
    *info.Edit().mutable_firstcharge() = msg.firstcharge();
    onFirstChargeUpdate.Raise();
}

void ModelPlayer::S2CUpdateGeneralGoods(const player::S2CUpdateGeneralGoods& msg) {
    // An absent purchase reads as one made at time 0; as the first, it would make every first top-up gift due at once.
    if (!msg.has_good()) return;
    *info.Edit().add_generalgoods() = msg.good();
    onGiftUpdate.Raise();
}
