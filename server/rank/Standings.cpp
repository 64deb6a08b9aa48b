/*
 * Builds one ranked list from the players of all accounts and the robots of a table. The caller
 * supplies the function that scores an account and the score of the first robot.
 */
#include "server/rank/Standings.h"

#include <algorithm>
#include <cmath>

#include "game/tables/PvprobotConfig.h"
#include "protocol/player.pb.h"

namespace Server {
namespace {

// Of the score of the robot above.
constexpr double kRobotScoreShare = 0.925;

}  // namespace

Standings StandingsBy(const Session& session, const std::function<int(const Account&)>& scoreOf, int bestRobotScore) {
    struct Entry {
        Standing standing;
        bool isOwn = false;
    };
    std::vector<Entry> entries;
    // Accounts with a score of 0 or less get no row, so their players have no place.
    for (const Account* account : session.AllAccounts())
        if (const int score = scoreOf(*account); score > 0)
            entries.push_back(
                {{account->Read<player::PlayerInfo>().name(), score}, account->name() == session.account()});
    // Kept as a double so that rounding does not build up: from 1000 the robots get 1000, 925 and
    // 856.
    double robotScore = bestRobotScore;
    for (const auto& robot : PvprobotConfig::list()) {
        entries.push_back({{robot->name, static_cast<int>(std::lround(robotScore))}});
        robotScore *= kRobotScoreShare;
    }
    // The sort is stable and players were added first, so a player stands above a robot with the
    // same score.
    std::ranges::stable_sort(entries, std::greater(), [](const Entry& entry) { return entry.standing.score; });

    Standings standings;
    for (Entry& entry : entries) {
        standings.rows.push_back(std::move(entry.standing));
        if (entry.isOwn) standings.ownPlace = static_cast<int>(standings.rows.size());
    }
    return standings;
}

}  // namespace Server
