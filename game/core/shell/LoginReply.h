// The login server's answer: the game servers on offer and the token that opens them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/GameServer.h"

struct LoginReply {
    // Empty, after an error line that never holds the token, unless `answer` is a reply with a list of servers.
    static std::optional<LoginReply> Read(const std::string& answer);

    std::vector<GameServer> Servers;
    std::string Token;
};
