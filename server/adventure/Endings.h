// How a run ends. The Run must not be used afterwards.
#pragma once

#include "server/adventure/Run.h"

namespace Server {

// Pays the rewards and sends the victory.
void WinRun(Run& run);
// Sends nothing: how the client learns of it depends on how the run was lost.
void LoseRun(Run& run);

}  // namespace Server
