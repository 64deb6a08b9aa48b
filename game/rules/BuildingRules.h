// What a village's buildings yield; the hub shows by the rules that the local server pays by.
#pragma once

#include <cstdint>

namespace player {
class BuildingInfo;
class PlayerInfo;
}  // namespace player
struct BuildingConfigItem;

namespace BuildingRules {

// 0 for a building that is not built.
int Level(const player::PlayerInfo& owner, int buildingId);
// The main effect's value at the building's level; 0 without the building.
float Effect(const player::PlayerInfo& owner, int buildingId);

// Gold comes by the whole hour, counted from the building's begin time.
int64_t WholeHours(const player::BuildingInfo& building, int64_t now);
// What those hours and earlier ones have brought, as far as the store holds it.
int WaitingGold(const player::BuildingInfo& building, const BuildingConfigItem& row, int64_t now);

}  // namespace BuildingRules
