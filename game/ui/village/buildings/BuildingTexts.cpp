#include "game/ui/village/buildings/BuildingTexts.h"

#include "game/tables/AtLevel.h"
#include "game/tables/Text.h"
#include "game/tables/ValueText.h"

namespace BuildingTexts {
namespace {

std::string ValueText(float value, bool isFraction) { return isFraction ? PercentText(value) : ToText(value); }

std::vector<std::string> ExtrasReached(const BuildingConfigItem& row, int level) {
    std::vector<std::string> extras;
    if (!AtLevel(row.var2, level)) return extras;
    for (const int number : std::span(row.var2).first(level))
        if (const auto extra = AtLevel(row.upEffect2, number)) extras.push_back(*extra);
    return extras;
}

}  // namespace

std::string Capacity(const BuildingConfigItem& row, int level) {
    const auto capacity = AtLevel(row.goldWarehouse, level);
    return capacity ? ToText(*capacity) : "";
}

std::string GoldPerHour(const BuildingConfigItem& row, int level) {
    const auto gain = AtLevel(row.goldGain, level);
    return gain ? ToText(*gain) + Text::Get(Text::PerHourSuffix) : "";
}

std::string GoldChange(const BuildingConfigItem& row, int level) {
    const auto now = AtLevel(row.goldGain, level), next = AtLevel(row.goldGain, level + 1);
    return now && next ? Text::Get(Text::BuildingGoldUpgrade, *now, *next) : "";
}

std::string MainEffect(const BuildingConfigItem& row, int level) {
    const auto value = AtLevel(row.var, level);
    return value ? Format(row.upEffect, ValueText(*value, row.var[0] < 1)) : "";
}

std::string MainEffectChange(const BuildingConfigItem& row, int level) {
    const auto now = AtLevel(row.var, level), next = AtLevel(row.var, level + 1);
    if (!now || !next) return {};
    return Format(row.upEffect, Format("<color=#ff0000>{0}</color>=><color=#00ff00>{1}</color>",
                                       ValueText(*now, *now < 1), ValueText(*next, *now < 1)));
}

std::string LatestExtra(const BuildingConfigItem& row, int level) {
    const std::vector<std::string> extras = ExtrasReached(row, level);
    return extras.empty() ? "" : extras.back();
}

std::string AllExtras(const BuildingConfigItem& row, int level) {
    std::string text;
    for (const std::string& extra : ExtrasReached(row, level)) text += extra + "\n\n";
    return text;
}

}  // namespace BuildingTexts
