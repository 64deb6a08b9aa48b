#include "game/ui/village/buildings/BuildingTexts.h"

#include "game/tables/Text.h"
#include "game/tables/ValueText.h"

namespace BuildingTexts {
namespace {

template <class Value>
bool Describes(const std::vector<Value>& column, int level) {
    return level >= 1 && level <= std::ssize(column);
}

std::string ValueText(float value, bool isFraction) { return isFraction ? PercentText(value) : ToText(value); }

std::vector<std::string> ExtrasReached(const BuildingConfigItem& row, int level) {
    std::vector<std::string> extras;
    if (!Describes(row.var2, level)) return extras;
    for (const int number : std::span(row.var2).first(level))
        if (Describes(row.upEffect2, number)) extras.push_back(row.upEffect2[number - 1]);
    return extras;
}

}  // namespace

std::string AtLevel(const std::vector<int>& column, int level) {
    return Describes(column, level) ? ToText(column[level - 1]) : "";
}

std::string GoldPerHour(const BuildingConfigItem& row, int level) {
    return Describes(row.goldGain, level) ? AtLevel(row.goldGain, level) + Text::Get(Text::PerHourSuffix) : "";
}

std::string MainEffect(const BuildingConfigItem& row, int level) {
    if (!Describes(row.var, level)) return {};
    return Format(row.upEffect, ValueText(row.var[level - 1], row.var[0] < 1));
}

std::string MainEffectChange(const BuildingConfigItem& row, int level) {
    if (level < 1 || !Describes(row.var, level + 1)) return {};
    const float now = row.var[level - 1], next = row.var[level];
    return Format(row.upEffect, Format("<color=#ff0000>{0}</color>=><color=#00ff00>{1}</color>",
                                       ValueText(now, now < 1), ValueText(next, now < 1)));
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
