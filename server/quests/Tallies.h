// A player's deeds over the account's whole life, by name, so that a goal also counts what was done before it came up.
#pragma once

#include <string>

#include "server/core/Session.h"

namespace Server {

// `measure` is a name such as "monstersKilled", or a name and a subject such as "areaCleared:103".
int TallyOf(const Session& session, const std::string& measure);

struct TallyRose {
    std::string measure;
    int before = 0;
};

}  // namespace Server
