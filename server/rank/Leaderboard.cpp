// The village's leaderboard, by the sum of a player's best scores in the areas.
#include "protocol/rank.pb.h"
#include "server/adventure/runs.pb.h"
#include "server/core/Features.h"
#include "server/rank/Standings.h"

namespace Server {
namespace {

// Limits the top list alone; the player's own row is sent whatever its place.
constexpr int kRowsShown = 10;
constexpr int kBestRobotScore = 20'000;

// An account without scored areas gets 0, which StandingsBy leaves out of the list.
int TotalScore(const Account& account) {
    int total = 0;
    for (const auto& area : account.Read<stored::AdventureRecord>().areas()) total += area.score();
    return total;
}

void ShowLeaderboard(Session& session, const rank::C2SRequestRank&) {
    const Standings standings = StandingsBy(session, TotalScore, kBestRobotScore);
    // Places count from 1 and rows from 0, hence the subtraction. The same filler serves the top
    // rows and the player's own.
    const auto fill = [&](rank::RankData& row, int place) {
        row.set_name(standings.rows[place - 1].name);
        row.set_score(standings.rows[place - 1].score);
        row.set_rank(place);
    };
    rank::S2CRequestRank answer;
    for (int place = 1; place <= std::min<int>(kRowsShown, standings.rows.size()); ++place)
        fill(*answer.add_top10(), place);
    // A player in the top rows appears twice, there and as self. Without a score, self stays
    // unset.
    if (standings.ownPlace > 0) fill(*answer.mutable_self(), standings.ownPlace);
    session.Send(answer);
}

}  // namespace

void RegisterLeaderboard(Features& features) { features.OnRequest(ShowLeaderboard); }

}  // namespace Server
