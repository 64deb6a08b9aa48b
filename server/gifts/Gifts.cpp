// The gifts of GiftConfig, the monthly sign-in, the month cards and a new player's welcome.
#include <algorithm>

#include "game/tables/Gift.h"
#include "game/tables/GiftConfig.h"
#include "game/tables/YuekaConfig.h"
#include "protocol/Codes.h"
#include "server/core/Economy.h"
#include "server/core/Events.h"
#include "server/core/Features.h"
#include "server/core/Profile.h"
#include "server/gifts/Rewards.h"
#include "server/mail/Mail.h"

namespace Server {
namespace {

using player::PlayerInfo;

// The client counts the seconds on its own and may be a little ahead.
constexpr int kOnlineGraceSeconds = 10;

constexpr int kTrialCard = 1;
constexpr int kTrialDays = 7;
constexpr int kWelcomeMailTitle = 3000;
constexpr int kWelcomeMailContent = 3001;
constexpr int kWelcomeGold = 300;
constexpr int kWelcomePotions = 1;

void Welcome(Session& session) {
    GrantMonthCard(session, kTrialCard, kTrialDays);
    PostMail(session, {kWelcomeMailTitle,
                       kWelcomeMailContent,
                       {MakeStack(Currency::Gold, kWelcomeGold), MakeStack(Currency::RevivePotion, kWelcomePotions)}});
}

bool IsDue(const Session& session, const GiftConfigItem& gift) {
    const PlayerInfo& info = session.Read<PlayerInfo>();
    switch (gift.type) {
        case Gift::SevenDay: return info.logininfo().condays() >= Gift::Requirement(gift);
        case Gift::OnlineTime: return info.logininfo().dayonlinetime() + kOnlineGraceSeconds >= Gift::Requirement(gift);
        case Gift::FirstPurchase:
            return !info.generalgoods().empty() && DayNumber(session.now()) - DayNumber(info.generalgoods(0).time()) >=
                                                       gift.id - Gift::kFirstPurchaseGift;
        default: return gift.type == Gift::Code;
    }
}

void MarkClaimed(Session& session, const GiftConfigItem& gift) {
    player::GiftInfo& record = FindOrAddById(session.Edit<PlayerInfo>().mutable_giftinfos(), gift.id);
    Require(record.state() != Gift::kClaimed, "already claimed");
    record.set_state(Gift::kClaimed);
    // The client times the next online gift from the seconds in the last PlayerInfo that it got.
    if (gift.type == Gift::OnlineTime) PushPlayerInfo(session);
    session.Send<player::S2CUpdateGiftInfo>(record);
}

// The table says which hero comes with a gift, whatever the request names.
void ClaimGift(Session& session, const player::C2SGetGiftRewards& request) {
    const auto gift = Require(GiftConfig::Find(request.id()), "no such gift");
    Require(IsDue(session, *gift), "not due");
    MarkClaimed(session, *gift);

    // Only the online-time gift has an advert, and its popup has shown the reward already.
    if (gift->type != Gift::OnlineTime) return GrantAndShow(session, Unwrap(session, gift->rewards));
    for (const auto& stack : Unwrap(session, gift->rewards, RewardFactor::Granted(request.double_())))
        Grant(session, stack);
}

void RenewOnlineGifts(Session& session) {
    auto& records = *session.Edit<PlayerInfo>().mutable_giftinfos();
    const auto renewed = std::remove_if(records.begin(), records.end(), [](const player::GiftInfo& record) {
        const auto gift = GiftConfig::Find(record.id());
        return gift && gift->type == Gift::OnlineTime;
    });
    if (renewed == records.end()) return;
    records.erase(renewed, records.end());
    PushPlayerInfo(session);  // no smaller message takes a claim back
}

void SignIn(Session& session, const player::C2SSignIn& request) {
    player::SignInInfo& signIn = *session.Edit<PlayerInfo>().mutable_signininfo();
    Require(DayNumber(signIn.signintime()) < DayNumber(session.now()), "already signed in today");
    signIn.set_days(MonthNumber(signIn.signintime()) == MonthNumber(session.now()) ? signIn.days() + 1 : 1);
    signIn.set_signintime(session.now());
    session.Send<player::S2CUpdateSignInInfo>(signIn);

    const Gift::Reward reward = Gift::SignInReward(signIn.days());
    Grant(session, Currency(reward.id), int64_t{reward.count} * RewardFactor::Granted(request.double_()));
    session.Raise(SignedIn{});
}

void ClaimMonthCard(Session& session, const player::C2SReceiveMonthCard& request) {
    player::MonthCard* card = FindById(session.Edit<PlayerInfo>().mutable_monthcards(), request.id());
    Require(card && session.now() < card->time(), "no such card, or it has run out");
    Require(DayNumber(card->receivedtime()) < DayNumber(session.now()), "already claimed today");
    card->set_receivedtime(session.now());
    session.Send<player::S2CUpdateMonthCard>(*card);
    Grant(session, Currency::Diamond, YuekaConfig::GetItem(request.id())->dailyget);
}

// This server posts its presents by mail, so the gift centre is always empty.
void CollectGiftCentre(Session& session, const player::C2SReceiveGift&) { session.Send(player::S2CGiftCenter()); }

}  // namespace

void RegisterGifts(Features& features) {
    features.OnNewAccount(Welcome);
    features.OnNewDay(RenewOnlineGifts);
    features.OnRequest(ClaimGift);
    features.OnRequest(SignIn);
    features.OnRequest(ClaimMonthCard);
    features.OnRequest(CollectGiftCentre);
}

}  // namespace Server
