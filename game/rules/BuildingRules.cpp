#include "game/rules/BuildingRules.h"

#include <algorithm>
#include <limits>

#include "game/tables/AtLevel.h"
#include "game/tables/BuildingConfig.h"
#include "protocol/player.pb.h"

namespace BuildingRules {
namespace {

constexpr uint64_t kSecondsPerHour = 3600;
// No store holds more hours than this, and with it the gold of any two times stays inside 64 bits.
constexpr uint64_t kMostHours = std::numeric_limits<int>::max();

}  // namespace

int Level(const player::PlayerInfo& owner, int buildingId) {
    const auto building = std::ranges::find(owner.buildings(), buildingId, &player::BuildingInfo::id);
    return building == owner.buildings().end() ? 0 : building->level();
}

float Effect(const player::PlayerInfo& owner, int buildingId) {
    const auto row = BuildingConfig::GetItem(buildingId);
    return row ? AtLevel(row->var, Level(owner, buildingId)).value_or(0) : 0;
}

int64_t WholeHours(const player::BuildingInfo& building, int64_t now) {
    // A begin time ahead of the clock would wrap the unsigned difference round to the most hours: a full store.
    if (now <= building.begintime()) return 0;
    const uint64_t seconds = static_cast<uint64_t>(now) - static_cast<uint64_t>(building.begintime());
    return static_cast<int64_t>(std::min(seconds / kSecondsPerHour, kMostHours));
}

int WaitingGold(const player::BuildingInfo& building, const BuildingConfigItem& row, int64_t now) {
    const int perHour = AtLevel(row.goldGain, building.level()).value_or(0);
    const int capacity = AtLevel(row.goldWarehouse, building.level()).value_or(0);
    return static_cast<int>(
        std::min<int64_t>(building.accumulategold() + perHour * WholeHours(building, now), capacity));
}

}  // namespace BuildingRules
