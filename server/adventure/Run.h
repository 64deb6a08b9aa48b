// The run under way, for the length of one transaction.
#pragma once

#include <algorithm>
#include <cmath>

#include "server/adventure/runs.pb.h"
#include "server/core/Lists.h"
#include "server/core/Session.h"

namespace Server {

using Cell = adventure::CellInfo;

struct Run {
    // Refuses without a run. A client that still shows one is told that it is over.
    static Run Of(Session& session);
    // As Of, for what the player does on the map: also refuses during a fight, and ends a pause.
    static Run OnMap(Session& session);

    adventure::HeroInfo& hero() { return *info.mutable_heroinfo(); }
    adventure::AdvLogInfo& log() { return *info.mutable_advloginfo(); }
    int heroId() const { return info.heroinfo().heroid(); }
    Random& random() { return session.random(); }

    // Refuses when no such cell is laid out. The reference is good until the row changes.
    Cell& cell(int guid);
    int NewGuid();

    void AddScore(int points) { info.set_score(info.score() + points); }
    // Sends the whole run.
    void Push();

    Session& session;
    stored::Run& state;
    adventure::AdventureInfo& info;
};

// As an update, which an open map catches up with.
void PushRunIfAny(Session& session);

inline int PercentOf(int amount, int percent) { return amount * percent / 100; }
inline int WithBonus(int amount, float fraction) { return static_cast<int>(std::lround(amount * (1 + fraction))); }

}  // namespace Server
