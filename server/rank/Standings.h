// Leaderboards by score, on which the ladder's robots keep the players company, and the rewards of their places.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "server/core/Session.h"

namespace Server {

struct Standing {
    std::string name;
    int score = 0;
};

struct Standings {
    std::vector<Standing> rows;  // the best first
    int ownPlace = 0;            // from 1; 0 for a player who has not scored
};

// The best robot has `bestRobotScore`, and the others less and less.
Standings StandingsBy(const Session& session, const std::function<int(const Account&)>& scoreOf, int bestRobotScore);

// The row of a table of rank rewards whose range of places holds that one, if there is any.
template <class Table>
typename Table::Row RewardOfPlace(int place) {
    return Table::First([place](const auto& row) {
        return !row.rank.empty() && row.rank.front() <= place && place <= row.rank.back();
    });
}

}  // namespace Server
