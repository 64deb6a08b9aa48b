/*
 * Writes amounts and rarities to labels in shared formats and colours, and turns counts, levels
 * and fractions into text or whole numbers.
 */
#include "game/ui/common/Labels.h"

#include <cmath>

#include "platform/base/Format.h"
#include "platform/ui/Label.h"

void ShowPrice(Label& label, int64_t price, int64_t balance) { ShowAffordable(label, price, balance >= price); }

void ShowAffordable(Label& label, int64_t price, bool affordable) {
    label.SetText(price);
    label.SetColor(affordable ? Color::white : Color::red);
}

// Owning exactly what is needed is enough: 5 of 5 is green, 4 of 5 is red.
void ShowOwned(Label& label, int64_t owned, int64_t needed) {
    label.SetText(Format("<color=#{0}>{1}</color>/{2}", owned < needed ? "ff0000" : "00ff00", owned, needed));
}

void ShowRarity(Label& label, std::string_view rarity) {
    static constexpr std::pair<std::string_view, Color> kColors[] = {
        {"N", {0.57f, 0.57f, 0.57f}}, {"R", {0.3f, 0.66f, 0.91f}}, {"SR", {1, 0.43f, 0}}};
    label.SetText(std::string(rarity));
    for (const auto& [name, color] : kColors)
        if (name == rarity) label.SetColor(color);
}

std::string CountText(int64_t count) { return Format("x{0}", count); }

std::string LevelText(int level) { return Format("Lv{0}", level); }

int WholePercent(float fraction) {
    // A float holds 0.53 as a little less, which must not read as 52.
    constexpr double kSlack = 1e-3, kLimit = 1e9;
    const double percent = fraction * 100.0;
    // The slack takes the sign of the value, so it pushes away from zero before the cast cuts
    // towards zero: 0.53f gives about 52.999997 and becomes 53, while 0.257 stays 25. NaN and huge
    // values fail the comparison and give 0, so the cast stays within the range of int.
    return std::abs(percent) < kLimit ? static_cast<int>(percent + std::copysign(kSlack, percent)) : 0;
}
