// How a building's figures and effects read at a level. A level that its row does not describe reads as nothing.
#pragma once

#include "game/tables/BuildingConfig.h"

namespace BuildingTexts {

std::string Capacity(const BuildingConfigItem& row, int level);
std::string GoldPerHour(const BuildingConfigItem& row, int level);

// From this level to the next.
std::string GoldChange(const BuildingConfigItem& row, int level);
std::string MainEffect(const BuildingConfigItem& row, int level);
// With this level's value in red and the next one's in green.
std::string MainEffectChange(const BuildingConfigItem& row, int level);

// The secondary effect that was reached last.
std::string LatestExtra(const BuildingConfigItem& row, int level);
// All that were reached, each followed by an empty line.
std::string AllExtras(const BuildingConfigItem& row, int level);

}  // namespace BuildingTexts
