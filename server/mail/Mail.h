// The mailbox, into which any feature may post.
#pragma once

#include <string>
#include <vector>

#include "protocol/item.pb.h"
#include "server/core/Session.h"

namespace Server {

struct Letter {
    int titleText = 0;  // ids of the text table
    int contentText = 0;
    std::vector<item::ItemInfo> items;
    std::vector<std::string> values;  // fill the content's "{0}" places
};

void PostMail(Session& session, const Letter& letter);

}  // namespace Server
