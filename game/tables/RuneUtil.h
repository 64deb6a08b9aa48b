// A rune's text at a level, and the experience of a rune stone.
#pragma once

#include <string>

struct RuneConfigItem;
struct RuneLevelConfigItem;

namespace RuneUtil {

// Levels count from 1. Empty, after a log line, when the text cannot be filled at that level.
std::string GetRuneDesc(const RuneConfigItem& cfg, int level);

// The experience needed to leave the level; 0 for a level without a cost column or a rune without its rows.
int GetRuneMaxExp(const RuneLevelConfigItem& expCfg, int level);
int GetRuneMaxExp(int runeId, int level);
// All the experience that went into a stone; 0 for a rune without its rows.
int GetRuneExp(int runeId, int level, int exp);

// The same for a RuneStoneInfo, which this layer cannot name: the tables do not depend on the protocol.
int GetRuneMaxExp(const auto& info) { return GetRuneMaxExp(info.id(), info.level()); }
int GetRuneExp(const auto& info) { return GetRuneExp(info.id(), info.level(), info.exp()); }

}  // namespace RuneUtil
