// How the computer plays. It knows no card: it tries each move on a copy of the battle and weighs what came of it.
#pragma once

#include "server/battle/Duel.h"

namespace Server::Combat {

// A legal move for the side in turn, whichever that is. The battle must not be over.
Move SuggestMove(const Duel& duel);

// Makes the side in turn's moves until its turn or the battle is over.
void PlayTurn(Duel& duel);

}  // namespace Server::Combat
