/*
 * Answers small battle questions from the tables and from the text of action parameters.
 */
#include "game/tables/BattleUtil.h"

#include <algorithm>
#include <charconv>

#include "game/tables/CardUtil.h"
#include "game/tables/Value.h"

bool BattleUtil::IsMelodyToken(int tokenId) {
    return std::ranges::count(Value::List(Value::MelodyTokens), tokenId) > 0;
}

bool BattleUtil::IsCardExclusive(int cardId, int heroId) { return CardUtil::CheckCardProfession(cardId, heroId); }

int BattleUtil::GetActionDescParam(int /*action*/, std::string_view param) {
    const std::string_view digits = param.substr(0, param.find('_'));
    int value = 0;
    // The number must fill the whole part: "12_3" gives 12 and "7" gives 7, but "12a_3" gives 0,
    // as do empty or overflowing digits.
    return std::from_chars(digits.begin(), digits.end(), value).ptr == digits.end() ? value : 0;
}
