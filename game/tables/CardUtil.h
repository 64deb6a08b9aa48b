// A card's text, and which heroes it belongs to.
#pragma once

#include <string>

struct CardConfigItem;

namespace CardUtil {

// Empty, after a log line, when the text cannot be filled with the card's values.
std::string GetCardDesc(const CardConfigItem& cfg);
bool CheckCardProfession(int cardId, int heroId);

}  // namespace CardUtil
