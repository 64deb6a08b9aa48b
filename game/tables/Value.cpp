#include "game/tables/Value.h"

#include <cstdint>

#include "game/tables/ValueConfig.h"
#include "platform/base/Math.h"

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

// A level or a count of expansions may be the server's, and so any number.
int HeroHealthAt(int level) {
    return Saturated(Int(HeroBaseHealth) + int64_t{Int(HealthPerHeroLevel)} * (int64_t{level} - 1));
}

int HeroGroundCapacity(int expansions) {
    return Saturated(Int(HeroGroundBasePlaces) + int64_t{Int(HeroGroundPlacesPerExpansion)} * expansions);
}

}  // namespace Value
