// The primitives that the effect table's `action` column names.
#pragma once

#include <map>
#include <string_view>

#include "server/battle/EffectBook.h"

namespace Server::Combat {

struct ActionRule {
    Action action;
    size_t idsNeeded = 0;  // in the `what` column
};
using ActionRules = std::map<std::string_view, ActionRule>;

// For the targets "self" and "foe".
const ActionRules& FighterActions();
// For the targets that select cards.
const ActionRules& CardActions();

}  // namespace Server::Combat
