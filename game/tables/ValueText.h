// How the numbers in a row's text are written.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Format.h"

// 0.25 reads "25%".
inline std::string PercentText(float fraction) { return ToText(fraction * 100.0f) + "%"; }

// For runes, tokens and buildings: anything below 1 is a percentage, 0 and negative values included.
inline std::string EffectValueText(float value) { return value < 1 ? PercentText(value) : ToText(value); }

inline std::vector<std::string> EffectValueTexts(const std::vector<float>& values) {
    std::vector<std::string> texts;
    for (const float value : values) texts.push_back(EffectValueText(value));
    return texts;
}
