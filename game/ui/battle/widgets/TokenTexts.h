// What a token's row says about it.
#pragma once

#include "game/tables/TokenConfig.h"
#include "game/tables/ValueText.h"

// A token whose bufftype is neither "1" nor "0" fails both tests, so a false IsBuff does not by
// itself mean a debuff.
inline bool IsBuff(const TokenConfigItem& token) { return token.bufftype == "1"; }
inline bool IsDebuff(const TokenConfigItem& token) { return token.bufftype == "0"; }

inline std::string TokenDesc(const TokenConfigItem& token) {
    std::vector<std::string> values;
    for (const float value : token.Var) values.push_back(EffectValueText(value));
    return FormatList(token.desc, values);
}
