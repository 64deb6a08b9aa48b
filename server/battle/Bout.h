// One transaction's stretch of the account's battle: moves are made on it, and then it tells everyone what happened.
#pragma once

#include "server/battle/BattleSetup.h"
#include "server/battle/Duel.h"
#include "server/core/Session.h"

namespace Server::Combat {

// Raised when a battle is over; the feature that started it fills in the verdict.
struct BattleEnded {
    const BattleOutcome& outcome;
    BattleVerdict& verdict;
};

class Bout {
public:
    // Refuses unless a battle is being fought.
    explicit Bout(Session& session);

    Duel& duel() { return _duel; }

    // Lets the opponent move while it is its turn, settles a battle that is over and sends the events.
    void Conclude();

private:
    void Settle();
    void SendEvents();

    Session& _session;
    Events _events;
    Duel _duel;
};

}  // namespace Server::Combat
