// The card that stands for a mercenary: it gives the name and the text.
#pragma once

#include "game/tables/CardConfig.h"
#include "game/tables/MercenaryConfig.h"

// Empty for a missing mercenary, or a level that it does not have.
inline CardConfig::Row MercenaryCard(const MercenaryConfig::Row& mercenary, int level = 1) {
    if (!mercenary || level < 1 || level > std::ssize(mercenary->card)) return {};
    return CardConfig::GetItem(mercenary->card[level - 1]);
}

inline std::string MercenaryName(const MercenaryConfig::Row& mercenary, int level = 1) {
    const auto card = MercenaryCard(mercenary, level);
    return card ? card->name : "";
}
