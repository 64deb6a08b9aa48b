// The types in which the rune screens and their callers pass stones around.
#pragma once

#include <functional>
#include <vector>

#include "protocol/player.pb.h"

// Copies of the model's records: a screen looks a stone up again by its guid before it acts on it.
using RuneStones = std::vector<player::RuneStoneInfo>;
using RuneStoneAction = std::function<void(const player::RuneStoneInfo&)>;

// The guid of an empty slot, and of no highlight.
constexpr int kNoRuneStone = -1;

// Every stone of the player, in the model's order.
RuneStones OwnedRuneStones();
// The present records of those of `stones` that the player still owns.
RuneStones StillOwned(const RuneStones& stones);
