// Rune stones for tests, and the shipped runes that they use.
#pragma once

#include <vector>

#include "server/core/Economy.h"

namespace RuneId {
enum : int {
    Prism = 1002,          // R, for no slot
    LesserWarding = 1003,  // N, first slot, defence
    LesserMight = 1004,    // N, first slot, attack
    GrandVitality = 1005,  // SR, second slot, defence
    Bulwark = 1006,        // R, second slot, defence
    Dawn = 1058,           // R, first slot, for the priest and the paladin only
};
}  // namespace RuneId

struct TestStone {
    int runeId = 0;
    int level = 1;
    int exp = 0;
};

// A client that is signed in hears of each stone at level 1, so arrange this before it signs in.
inline void GrantStones(Server::Session& session, const std::vector<TestStone>& stones) {
    for (const TestStone& stone : stones) {
        Server::GrantRuneStone(session, stone.runeId);
        player::RuneStoneInfo& granted = *session.Edit<player::PlayerInfo>().mutable_runestones()->rbegin();
        granted.set_level(stone.level);
        granted.set_exp(stone.exp);
    }
}
