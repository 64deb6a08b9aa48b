// What a token's row says about it.
#pragma once

#include "game/tables/TokenConfig.h"
#include "game/tables/ValueText.h"

inline bool IsBuff(const TokenConfigItem& token) { return token.bufftype == "1"; }
inline bool IsDebuff(const TokenConfigItem& token) { return token.bufftype == "0"; }

// For a colour tag.
inline const char* TokenColor(const TokenConfigItem& token) { return IsBuff(token) ? "00ff00" : "ff0000"; }

inline std::string TokenDesc(const TokenConfigItem& token) {
    return FormatList(token.desc, EffectValueTexts(token.Var));
}
