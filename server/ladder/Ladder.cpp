// The ladder as a player meets it: opponents and their cool-downs, the exchange, and the rewards of a place.
#include <algorithm>

#include "game/tables/PvpdailyConfig.h"
#include "game/tables/PvpmonthConfig.h"
#include "game/tables/PvprewardConfig.h"
#include "protocol/ladder.pb.h"
#include "server/battle/Battles.h"
#include "server/heroground/HeroGround.h"
#include "server/ladder/Places.h"
#include "server/rank/Standings.h"
#include "server/shop/Goods.h"

namespace Server {
namespace {

using ladder::LadderData;
using stored::LadderRecord;
using stored::Rival;

// The rules that the ladder screen shows tell the player these figures.
constexpr int64_t kCoolDown = 5 * kMinute;
constexpr int kCoinsOfAVictory = 10;

constexpr int kRowsShown = 20;

int OwnPlace(Session& session) { return LadderPlaceOf(session, session.account()); }

// Gives 0 for a rival without an entry, which counts as long over. An entry that has run out may
// still be listed, so callers compare the result with the present time.
int64_t CoolsUntil(const Session& session, const Rival& rival) {
    for (const Rival& cooling : session.Read<LadderRecord>().cooling())
        if (IsSameRival(cooling, rival)) return cooling.coolsuntil();
    return 0;
}

ladder::LadderPlayer Introduce(Session& session, const Rival& rival) {
    ladder::LadderPlayer shown;
    // The place is looked up anew for a player, who may have moved since the draw; a robot keeps
    // the place it was drawn with.
    shown.set_rank(LadderPlaceOf(session, rival));
    shown.set_isrobot(rival.account().empty());
    shown.set_robotid(rival.robotid());
    shown.set_cooldown(CoolsUntil(session, rival));
    if (shown.isrobot()) return shown;
    const Account& owner = *Require(session.FindAccount(rival.account()), "no such player");
    shown.set_name(owner.Read<player::PlayerInfo>().name());
    *shown.mutable_heroinfo() = owner.Read<LadderRecord>().defender();
    return shown;
}

// The stored LadderData holds neither the place nor the opponents, which other players' victories change.
void PushLadder(Session& session) {
    ladder::S2CLadderData update;
    // This refers to the copy inside the message, so the rank and players added below never reach
    // the stored LadderData.
    LadderData& data = *update.mutable_data() = session.Read<LadderData>();
    data.set_rank(OwnPlace(session));
    for (const Rival& rival : session.Read<LadderRecord>().offered()) *data.add_players() = Introduce(session, rival);
    session.Send(update);
}

void OfferRivals(Session& session) {
    const std::vector<Rival> rivals = DrawRivals(session);
    // Challenge requests name a rival by index in this list, so a new draw should be followed by a
    // push.
    session.Edit<LadderRecord>().mutable_offered()->Assign(rivals.begin(), rivals.end());
}

void AddCoins(Session& session, int amount) {
    auto& data = session.Edit<LadderData>();
    // A negative amount takes coins away. Nothing here stops the balance from going below zero, so
    // the caller checks first, as Exchange does.
    data.set_coin(data.coin() + amount);
}

// ---- Challenges

void Challenge(Session& session, const ladder::C2SChallengeLadder& request) {
    auto& record = session.Edit<LadderRecord>();
    Require(request.enemyindex() >= 0 && request.enemyindex() < record.offered_size(), "no such opponent");
    // The rival is copied out of the offers because a refresh or a new day may replace them before
    // the battle ends, and EndChallenge still has to know who was fought.
    const Rival& rival = *record.mutable_challenged() = record.offered(request.enemyindex());
    Require(CoolsUntil(session, rival) <= session.now(), "the opponent is cooling down");
    *record.mutable_defender() = KeptHero(session, request.heroindex());
    // The hero sent to attack also becomes the player's defender, which others meet on the ladder.
    // It is a copy, so retiring the hero from the hero ground leaves the defender in place.
    StartBattle(session, {.type = BattleKind::Ladder,
                          .self = FighterOf(record.defender(), *session.FindAccount(session.account())),
                          .enemy = FighterOf(session, rival)});
}

void StartCoolDown(Session& session, Rival rival) {
    auto& cooling = *session.Edit<LadderRecord>().mutable_cooling();
    const auto isOver = [&](const Rival& earlier) { return earlier.coolsuntil() <= session.now(); };
    // Expired entries go first, which keeps the list short and stops an old entry from hiding a
    // new one, since CoolsUntil takes the first match. A cool-down set at 12:00 is over at 12:05
    // exactly, both here and in Challenge.
    cooling.erase(std::remove_if(cooling.begin(), cooling.end(), isOver), cooling.end());
    rival.set_coolsuntil(session.now() + kCoolDown);
    *cooling.Add() = std::move(rival);
}

BattleVerdict EndChallenge(Session& session, const BattleOutcome& outcome) {
    const Rival rival = session.Read<LadderRecord>().challenged();
    // Victory and defeat both start the cool-down, and it is stored before the push so that the
    // client sees it.
    StartCoolDown(session, rival);
    if (outcome.won) {
        // The rival's place is read now, not as it was at the challenge. If the rival has
        // meanwhile dropped below the player, ClimbTo changes nothing, but the coins are still
        // paid.
        ClimbTo(session, LadderPlaceOf(session, rival));
        AddCoins(session, kCoinsOfAVictory);
        // Drawn after the climb, because DrawRivals looks around the player's own place. After a
        // defeat the old offers stay.
        OfferRivals(session);
    }
    // Once only: the client celebrates a climb by comparing the last two ranks that it was sent.
    PushLadder(session);
    session.Raise(LadderChallenged{outcome.won, OwnPlace(session)});
    return {};
}

void RefreshRivals(Session& session, const ladder::C2SLadderRefreshEnemy&) {
    // Cool-downs are stored apart from the offers, so a rival who is drawn again is still cooling
    // down.
    OfferRivals(session);
    PushLadder(session);
}

// ---- Places

void TellPlace(Session& session, const ladder::C2SRequestLadderRank&) {
    ladder::S2CRequestLadderRank answer;
    answer.set_rank(OwnPlace(session));
    session.Send(answer);
}

void ShowRanking(Session& session, const ladder::C2SLadderRank&) {
    ladder::S2CLadderRank answer;
    // RivalAt puts a robot on a place that no player holds, so the list has no gaps.
    for (int place = 1; place <= kRowsShown; ++place)
        *answer.add_players() = Introduce(session, RivalAt(session, place));
    session.Send(answer);
}

// ---- The exchange

void Exchange(Session& session, const ladder::C2SLadderExchange& request) {
    auto& data = session.Edit<LadderData>();
    auto& offers = *data.mutable_rewards();
    // Searching today's offers, not the table, refuses a good that was not stocked or has already
    // been taken off.
    const auto offer = std::ranges::find(offers, request.id(), &ladder::LadderReward::id);
    Require(offer != offers.end(), "the good is not on offer");
    const auto good = Require(PvprewardConfig::Find(request.id()), "no such good");
    Require(data.coin() >= good->cost, "too few ladder coins");
    AddCoins(session, -good->cost);
    // The value comes from the offer and the amount from the table. The offer must be read before
    // the erase below, which invalidates the iterator.
    GrantGood(session, RewardType{good->rewardtype}, offer->value(), good->amount);
    // A good with canrepeat 1 stays and can be bought again; another leaves the offers until
    // BeginDay stocks them anew.
    if (good->canrepeat != 1) {
        data.add_exchangedids(good->id);
        offers.erase(offer);
    }
    PushLadder(session);
}

// ---- Rank rewards

void PayDailyReward(Session& session) {
    // A missing reward reads as zero coins, so EndDay can call this without asking whether one
    // waits.
    AddCoins(session, session.Read<LadderData>().dailyreward().coin());
    session.Edit<LadderData>().clear_dailyreward();
}

void PayMonthReward(Session& session) {
    auto& data = session.Edit<LadderData>();
    // Only the row id is stored, so the amounts are those of the table at the time of payment. The
    // reward column needs three entries: ladder coins, mercenary coins and diamonds, in that
    // order.
    const auto row = Require(PvpmonthConfig::Find(data.monthreward().id()), "no such reward");
    AddCoins(session, row->reward.at(0));
    Grant(session, Currency::MercenaryCoin, row->reward.at(1));
    Grant(session, Currency::Diamond, row->reward.at(2));
    data.clear_monthreward();
}

// Here and below, a reward that was never claimed is paid out to make room for the next.
void EndDay(Session& session, int place) {
    const auto row = RewardOfPlace<PvpdailyConfig>(place);
    // A place without a reward leaves an older unclaimed one waiting.
    if (!row) return;
    PayDailyReward(session);
    ladder::LadderDailyReward& reward = *session.Edit<LadderData>().mutable_dailyreward();
    reward.set_rank(place);
    reward.set_coin(row->reward);
}

void EndMonth(Session& session, int place) {
    const auto row = RewardOfPlace<PvpmonthConfig>(place);
    if (!row) return;
    // Unlike the daily payment, this one needs the check: an empty reward has no row to find, and
    // the refusal would stop the new day.
    if (session.Read<LadderData>().has_monthreward()) PayMonthReward(session);
    ladder::LadderMonthReward& reward = *session.Edit<LadderData>().mutable_monthreward();
    reward.set_rank(place);
    reward.set_id(row->id);
}

void BeginDay(Session& session) {
    const int place = OwnPlace(session), month = MonthNumber(session.now());
    EndDay(session, place);
    // The months are only compared for a difference, so a player away from March to June gets one
    // monthly reward, by the place held on return.
    if (month != session.Read<LadderRecord>().month()) EndMonth(session, place);
    session.Edit<LadderRecord>().set_month(month);

    auto& data = session.Edit<LadderData>();
    data.clear_exchangedids();
    StockGoods<PvprewardConfig>(session, *data.mutable_rewards());
    OfferRivals(session);
    PushLadder(session);
}

void ClaimDailyReward(Session& session, const ladder::C2SReceiveLadderDaily&) {
    // PayDailyReward would quietly pay nothing, so the refusal has to come from here.
    Require(session.Read<LadderData>().has_dailyreward(), "no daily reward waits");
    PayDailyReward(session);
    PushLadder(session);
}

void ClaimMonthReward(Session& session, const ladder::C2SReceiveLadderMonth&) {
    Require(session.Read<LadderData>().has_monthreward(), "no monthly reward waits");
    PayMonthReward(session);
    PushLadder(session);
}

}  // namespace

void RegisterLadder(Features& features) {
    features.OnNewDay(BeginDay);
    features.OnLoginAndReconnect(PushOrder::Progress, PushLadder);
    features.OnRequest(Challenge);
    features.OnRequest(RefreshRivals);
    features.OnRequest(TellPlace);
    features.OnRequest(ShowRanking);
    features.OnRequest(Exchange);
    features.OnRequest(ClaimDailyReward);
    features.OnRequest(ClaimMonthReward);
    // Challenge starts battles of this kind, and their end comes back through here; the stored
    // rival links the two.
    OnBattleEnd(features, BattleKind::Ladder, EndChallenge);
}

}  // namespace Server
