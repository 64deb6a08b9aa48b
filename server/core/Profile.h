// The part of every account that belongs to no feature: name, starting purse, login days, clock and tutorial step.
#pragma once

#include "game/tables/GameConst.h"
#include "server/core/Features.h"

namespace Server {

using GameConst::kTutorialFinished;

void RegisterProfile(Features& features);

// Whether the player has yet to finish the tutorial.
bool IsInTutorial(const Session& session);
void PushGuide(Session& session);
// Sets the client's clock to the server's.
void PushServerTime(Session& session);
// Sends the whole PlayerInfo again.
void PushPlayerInfo(Session& session);
// Adds today's part of the time since `since` to LoginInfo.dayOnlineTime.
void CountOnlineTime(Session& session, int64_t since);

}  // namespace Server
