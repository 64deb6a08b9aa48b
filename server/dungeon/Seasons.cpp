// The dungeon's days and months: its ranking, and the rewards that a place earns.
#include "game/tables/DungeondailyConfig.h"
#include "game/tables/DungeonmonthConfig.h"
#include "server/core/Economy.h"
#include "server/core/Features.h"
#include "server/dungeon/Dungeon.h"
#include "server/dungeon/seasons.pb.h"
#include "server/rank/Standings.h"

namespace Server {
namespace {

using dungeon::DungeonData;
using stored::DungeonSeasons;

constexpr int kRowsShown = 20;
constexpr int kBestRobotDiamonds = 2400;
constexpr int kSeasonBox = 103;

// Everyone is compared by the season in the asking player's own record, not by the clock's month.
// That lets BeginDay still rank the season that has ended, until BeginSeason moves `current` on.
// An account that won nothing in that season scores 0.
Standings SeasonStandings(const Session& session) {
    const auto diamondsOf = [season = session.Read<DungeonSeasons>().current()](const Account& account) {
        const auto& won = account.Read<DungeonSeasons>().diamonds();
        return won.contains(season) ? won.at(season) : 0;
    };
    return StandingsBy(session, diamondsOf, kBestRobotDiamonds);
}

void PayDailyReward(DungeonData& data) {
    // An absent reward reads as 0 experience, so EndDay can call this without asking whether one
    // waits.
    data.set_dungeonexp(data.dungeonexp() + data.dailyreward().exp());
    data.clear_dailyreward();
}

void PayMonthReward(Session& session, DungeonData& data) {
    const dungeon::DungeonMonthReward& reward = data.monthreward();
    data.set_dungeondiamond(data.dungeondiamond() + reward.dungeondiamond());
    Grant(session, Currency::Diamond, reward.diamond());
    GrantBox(session, reward.box(), 1);
    // Must stay last, since `reward` refers to the message that is cleared here.
    data.clear_monthreward();
}

// Here and below, a reward that was never claimed is paid out to make room for the next.
void EndDay(DungeonData& data, int place) {
    const auto row = RewardOfPlace<DungeondailyConfig>(place);
    // A place without a row earns nothing, and a reward still waiting from an earlier day stays
    // claimable.
    if (!row) return;
    PayDailyReward(data);
    data.mutable_dailyreward()->set_rank(place);
    data.mutable_dailyreward()->set_exp(row->reward);
}

void EndSeason(Session& session, DungeonData& data, int place) {
    const auto row = RewardOfPlace<DungeonmonthConfig>(place);
    if (!row) return;
    if (data.has_monthreward()) PayMonthReward(session, data);
    dungeon::DungeonMonthReward& reward = *data.mutable_monthreward();
    reward.set_rank(place);
    // The row lists dungeon diamonds first and ordinary diamonds second.
    reward.set_dungeondiamond(row->reward.at(0));
    reward.set_diamond(row->reward.at(1));
    reward.set_box(kSeasonBox);
}

// Progress, the season's total and the bag start afresh, while unspent dungeon diamonds and
// experience carry over. The totals of past seasons stay in DungeonSeasons under their own month
// numbers.
void BeginSeason(Session& session, DungeonData& data) {
    session.Edit<DungeonSeasons>().set_current(MonthNumber(session.now()));
    data.clear_currentlevel();
    data.clear_totaldiamond();
    data.clear_bagcards();
    PopulateDungeon(session);
}

void BeginDay(Session& session) {
    auto& data = session.Edit<DungeonData>();
    // Taken before anything changes, because both rewards are for the place held in the period
    // that has ended.
    const int place = SeasonStandings(session).ownPlace;
    EndDay(data, place);
    // A player who was away for several months still has the old season as current, so a single
    // EndSeason settles that one and the months between are skipped.
    if (MonthNumber(session.now()) != session.Read<DungeonSeasons>().current()) {
        EndSeason(session, data, place);
        BeginSeason(session, data);
    }
    ResetDungeonChallenges(session);
    StockDungeonExchanges(session);
    PushDungeon(session);
}

void ClaimDailyReward(Session& session, const dungeon::C2SReceiveDungeonDaily&) {
    auto& data = session.Edit<DungeonData>();
    // Without this check a claim with nothing waiting would pass and pay 0.
    Require(data.has_dailyreward(), "no daily reward waits");
    PayDailyReward(data);
    PushDungeon(session);
}

void ClaimMonthReward(Session& session, const dungeon::C2SReceiveDungeonMonth&) {
    auto& data = session.Edit<DungeonData>();
    Require(data.has_monthreward(), "no monthly reward waits");
    PayMonthReward(session, data);
    PushDungeon(session);
}

void ShowRanking(Session& session, const dungeon::C2SDungeonRank&) {
    const Standings standings = SeasonStandings(session);
    // Only when the player was overtaken, as a push clears the hero and the level that they have picked.
    if (standings.ownPlace != session.Read<DungeonData>().rank()) PushDungeon(session);
    dungeon::S2CDungeonRank answer;
    for (const Standing& standing : standings.rows) {
        // The player's own place may lie below the rows shown; it reaches the client as the rank
        // in DungeonData.
        if (answer.ranks_size() == kRowsShown) break;
        dungeon::DungeonRank& row = *answer.add_ranks();
        row.set_name(standing.name);
        row.set_diamond(standing.score);
    }
    session.Send(answer);
}

}  // namespace

void PushDungeon(Session& session) {
    auto& data = session.Edit<DungeonData>();
    // The rank is worked out afresh at each push and kept in the section, where ShowRanking
    // compares it with the current place. Call this after the changes to the diamonds, or the
    // client gets an outdated rank.
    data.set_rank(SeasonStandings(session).ownPlace);
    dungeon::S2CDungeonData update;
    *update.mutable_data() = data;
    session.Send(update);
}

// Three figures move together: the balance to spend, the season's total, and that total's copy in
// DungeonSeasons, which SeasonStandings reads from each account. A balance of 100 and a total of
// 250 become 150 and 300 after winning 50, and the copy becomes 300.
void WinDungeonDiamonds(Session& session, int amount) {
    auto& data = session.Edit<DungeonData>();
    data.set_dungeondiamond(data.dungeondiamond() + amount);
    data.set_totaldiamond(data.totaldiamond() + amount);
    auto& seasons = session.Edit<DungeonSeasons>();
    (*seasons.mutable_diamonds())[seasons.current()] = data.totaldiamond();
}

void RegisterDungeonSeasons(Features& features) {
    features.OnNewDay(BeginDay);
    features.OnLoginAndReconnect(PushOrder::Progress, PushDungeon);
    features.OnRequest(ClaimDailyReward);
    features.OnRequest(ClaimMonthReward);
    features.OnRequest(ShowRanking);
}

}  // namespace Server
