/*
 * Joins the world to its two listeners and passes calls on to them. The order of construction
 * matters: the game listener takes the world, and the login listener needs the port that the game
 * listener really got.
 */
#include "server/core/LocalServer.h"

#include "server/core/GameListener.h"
#include "server/core/LoginListener.h"
#include "server/core/World.h"

namespace Server {

LocalServer::LocalServer(Options options)
    : _world(std::make_unique<World>(options)),
      _game(std::make_unique<GameListener>(options.gamePort, *_world)),
      _login(std::make_unique<LoginListener>(options.loginPort, _game->port(), _world->tokens())) {}

// Defined here because unique_ptr can delete its object only where the type is complete.
LocalServer::~LocalServer() = default;

std::string LocalServer::loginAddress() const { return LoopbackAddress(loginPort()); }

int LocalServer::loginPort() const { return _login->port(); }

int LocalServer::gamePort() const { return _game->port(); }

void LocalServer::Poll(std::chrono::milliseconds patience) { _game->Poll(patience); }

void LocalServer::Arrange(const std::string& account, const std::function<void(Session&)>& change) {
    _world->Arrange(account, change);
    // Sends what the change has queued without waiting for the next Poll.
    _game->Flush();
}

void LocalServer::CutConnections() { _game->CutConnections(); }

LocalServer::Traffic LocalServer::traffic() const { return _game->traffic(); }

}  // namespace Server
