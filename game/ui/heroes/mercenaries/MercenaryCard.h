// The card that stands for a mercenary: it gives the name and the text.
#pragma once

#include "game/tables/AtLevel.h"
#include "game/tables/CardConfig.h"
#include "game/tables/CardUtil.h"
#include "game/tables/MercenaryConfig.h"

// Empty for a missing mercenary, or a level that it does not have.
inline CardConfig::Row MercenaryCard(const MercenaryConfig::Row& mercenary, int level = 1) {
    const auto cardId = mercenary ? AtLevel(mercenary->card, level) : std::nullopt;
    return cardId ? CardConfig::GetItem(*cardId) : nullptr;
}

inline std::string MercenaryText(const MercenaryConfig::Row& mercenary, int level = 1) {
    const auto card = MercenaryCard(mercenary, level);
    return card ? CardUtil::GetCardDesc(*card) : "";
}

inline std::string MercenaryName(const MercenaryConfig::Row& mercenary, int level = 1) {
    const auto card = MercenaryCard(mercenary, level);
    return card ? card->name : "";
}
