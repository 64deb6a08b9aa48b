// The HTTP side: POST /login gives an account its token and the game server's address. It has its own threads.
#pragma once

#include <memory>
#include <thread>

#include "server/core/Keys.h"

namespace httplib {
class Server;
}

namespace Server {

class LoginListener {
public:
    // Port 0 takes a free one. Throws when the port cannot be had.
    LoginListener(int port, int gamePort, Keys& tokens);
    ~LoginListener();

    int port() const { return _port; }

private:
    std::unique_ptr<httplib::Server> _http;
    int _port = 0;
    std::thread _thread;
};

// "127.0.0.1:port"
std::string LoopbackAddress(int port);

}  // namespace Server
