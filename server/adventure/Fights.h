// The battles of a run: starting one, what a victory brings, and the revive after a defeat.
#pragma once

#include "server/adventure/Run.h"

namespace Server {

void StartFight(Run& run, int cellGuid);

}  // namespace Server
