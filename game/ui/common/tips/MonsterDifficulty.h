// How a monster's level compares with the hero's.
#pragma once

#include "game/tables/Text.h"
#include "platform/base/Math.h"

struct MonsterDifficulty {
    Text::Id text;
    Color color;

    // The comparison has no tolerance: against a hero of level 10, a monster of level 10 is even
    // and green, 9 is easy and white, 11 is hard and red.
    static constexpr MonsterDifficulty Of(int monsterLevel, int heroLevel) {
        if (monsterLevel == heroLevel) return {Text::DifficultyEven, Color::green};
        if (monsterLevel < heroLevel) return {Text::DifficultyEasy, Color::white};
        return {Text::DifficultyHard, Color::red};
    }
};
