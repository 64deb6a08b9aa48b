// How the dungeon and the ladder write places, seasons and prizes.
#pragma once

#include <string>
#include <vector>

// The player's own place: "-" in the dungeon and "500+" on the ladder while there is none.
std::string OwnDungeonRank();
std::string OwnLadderRank();
std::string LadderRankText(int rank);
// "1" or "4-10", from a reward row's first and last place.
std::string PlacesText(const std::vector<int>& places);

// A season is the month of the server's clock.
std::string DaysLeftText();
std::string SeasonText();

// The diamonds of a monthly reward as its table lists them: on the desktop, as gold.
struct MonthlyPrize {
    static std::string Icon();
    static std::string Amount(int diamonds);
};
