// The rows of ValueConfig by name. A missing row is logged and reads as 0 or empty.
#pragma once

#include <string>
#include <vector>

namespace Value {

enum Id {
    HeroBaseHealth = 10000,
    HandLimit = 10002,
    ChoicesOfCard100238 = 10008,
    ChoicesOfCard100509 = 10016,
    HealthPerHeroLevel = 10021,
    HeroGroundPlacesPerExpansion = 10023,
    HeroGroundBasePlaces = 10024,
    MinerSlotPrices = 10025,
    Hero106SecondForm = 10031,
    Hero112SecondForm = 10032,
    SignInRewards = 10035,  // gold of an ordinary day, diamonds of every fifth
    MelodyTokens = 10039,
};

int Int(int id);
std::vector<int> List(int id);
std::string String(int id);

int HeroHealthAt(int level);
int HeroGroundCapacity(int expansions);

}  // namespace Value
