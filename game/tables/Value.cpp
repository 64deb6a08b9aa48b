#include "game/tables/Value.h"

#include "game/tables/ValueConfig.h"

namespace Value {

int Int(int id) {
    const auto row = ValueConfig::GetItem(id);
    return row ? row->value : 0;
}

std::vector<int> List(int id) {
    const auto row = ValueConfig::GetItem(id);
    return row ? row->value3 : std::vector<int>();
}

std::string String(int id) {
    const auto row = ValueConfig::GetItem(id);
    return row ? row->text : std::string();
}

int HeroHealthAt(int level) { return Int(HeroBaseHealth) + Int(HealthPerHeroLevel) * (level - 1); }

int HeroGroundCapacity(int expansions) {
    return Int(HeroGroundBasePlaces) + Int(HeroGroundPlacesPerExpansion) * expansions;
}

}  // namespace Value
