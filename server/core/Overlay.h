// The client's waiting overlay, which some requests raise and which has no time-out.
#pragma once

#include "server/core/Session.h"

namespace Server::Overlay {

bool IsRaisedBy(const Message& request);
bool IsLiftedBy(const Message& answer);
// Sends a message that lifts it and changes nothing else.
void Lift(Session& session);

}  // namespace Server::Overlay
