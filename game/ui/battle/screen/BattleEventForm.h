// Checks a battle event before it is played, so that its handlers can rely on it.
#pragma once

#include <optional>

namespace battle {
class BattleEvent;
}

constexpr int kSideCount = 2;

inline bool IsSide(int index) { return index >= 0 && index < kSideCount; }

// Whether it is one of the events that change or show something, rather than at most the carrier of a result.
bool IsListedEvent(const battle::BattleEvent& evt);

// The side that a listed event concerns; 0 for one that concerns none. Empty when the event cannot be played: it names
// no side, lacks something that its type reads, or brings a card or a token that has no row.
std::optional<int> SideOfEvent(const battle::BattleEvent& evt);
