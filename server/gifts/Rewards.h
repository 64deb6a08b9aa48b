// What the kinds of gift have in common: paying a reward text, and the month cards that come with some.
#pragma once

#include <string>
#include <vector>

#include "protocol/item.pb.h"
#include "server/core/Session.h"

namespace Server {

// Hands over the heroes among the reward texts, and gives the stacks that are left to grant, each `times` over.
std::vector<item::ItemInfo> Unwrap(Session& session, const std::vector<std::string>& rewards, int times = 1);

// Starts a month card, unlocks its hero, and mails the diamonds that it gives at once.
void GrantMonthCard(Session& session, int cardId, int days);

}  // namespace Server
