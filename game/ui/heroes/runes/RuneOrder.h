// An order of rune stones: by level and rarity, one before the other, and last by rune id.
#pragma once

#include "game/ui/heroes/runes/RuneStones.h"

struct RuneOrder {
    void Sort(RuneStones& stones) const;

    bool byLevel = true;  // otherwise by rarity
    bool descending = true;
    bool tiesDescending = true;  // the direction of the other of the two keys
    bool wornFirst = false;
};
