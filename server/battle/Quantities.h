// What the names in a formula stand for while an effect runs.
#pragma once

#include "server/battle/Effects.h"

namespace Server::Combat {

double ReadQuantity(Board& board, const Performance& performance, Quantity quantity, int index);

}  // namespace Server::Combat
