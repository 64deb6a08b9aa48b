// The table lookups of the battle rules.
#pragma once

#include <string_view>

namespace BattleUtil {

bool IsMelodyToken(int tokenId);
// Whether the card belongs to the hero's profession.
bool IsCardExclusive(int cardId, int heroId);
// The integer before the first underscore of `param`; 0 when that is no integer.
int GetActionDescParam(int action, std::string_view param);

}  // namespace BattleUtil
