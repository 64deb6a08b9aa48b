// The stand-in for the real servers: the HTTP login and the game's TCP port, on loopback only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "server/core/Options.h"

namespace Server {

class Session;
class World;
class LoginListener;
class GameListener;

// The game's rules run only inside Poll and Arrange, on the caller's thread, so they share the static tables with a
// client in the same process. The tables must be loaded before the first player logs in.
class LocalServer {
public:
    using Options = Server::Options;

    // Frames, counted since the server started.
    struct Traffic {
        uint64_t received = 0;  // and served
        uint64_t sent = 0;      // or on their way out
        int connections = 0;    // open now
    };

    // Listens at once. Throws when a port or the database cannot be had.
    explicit LocalServer(Options options);
    ~LocalServer();

    // "127.0.0.1:port"
    std::string loginAddress() const;
    int loginPort() const;
    int gamePort() const;

    // Serves what has arrived; with `patience`, waits up to that long for something to arrive.
    void Poll(std::chrono::milliseconds patience = {});

    // See World::Arrange.
    void Arrange(const std::string& account, const std::function<void(Session&)>& change);
    // Drops every connection, as a failing network would; reconnect keys stay good.
    void CutConnections();
    Traffic traffic() const;

private:
    std::unique_ptr<World> _world;
    std::unique_ptr<GameListener> _game;
    std::unique_ptr<LoginListener> _login;
};

}  // namespace Server

using Server::LocalServer;
