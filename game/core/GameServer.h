// One game server as the login server lists it.
#pragma once

#include <string>

struct GameServer {
    std::string TCPAddr;  // a numeric IPv4 host, a colon and the port
    std::string ServerName;
    std::string ServerId;
    std::string HTTPHost;
};
