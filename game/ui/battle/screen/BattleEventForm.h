// Checks a battle event against the form of its type before it is played, so that its handlers can rely on it.
#pragma once

#include <google/protobuf/repeated_field.h>

#include <optional>

namespace battle {
class BattleEvent;
}

constexpr int kSideCount = 2;

inline bool IsSide(int index) { return index >= 0 && index < kSideCount; }

// Whether it is one of the events that change or show something, rather than at most the carrier of a result.
bool IsListedEvent(const battle::BattleEvent& evt);

// A listed event that can be played: the side that it concerns (0 for one that concerns none), and the entries of
// intArrayParam that follow the side's, if the side is one of them.
struct PlayableEvent {
    int side = 0;
    google::protobuf::RepeatedField<int> values;

    // The value at that place; one that the event's form does not promise throws.
    int value(int at) const;
};

// Empty when the event cannot be played: it names no side, or lacks something that its type reads.
std::optional<PlayableEvent> ReadEvent(const battle::BattleEvent& evt);
