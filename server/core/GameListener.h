// The TCP side: turns each connection's bytes into requests for the world, and its answers into bytes.
#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <chrono>
#include <memory>
#include <vector>

#include "server/core/LocalServer.h"

namespace Server {

// It has no thread: everything happens inside Poll.
class GameListener {
public:
    // Port 0 takes a free one. Throws when the port cannot be had.
    GameListener(int port, World& world);
    ~GameListener();

    int port() const { return _acceptor.local_endpoint().port(); }
    LocalServer::Traffic traffic() const;

    void Poll(std::chrono::milliseconds patience);
    // Sends what the world has for each connection and closes those that it is done with.
    void Flush();
    void CutConnections();

private:
    struct Connection;
    using Link = std::shared_ptr<Connection>;

    void Accept();
    void Read(const Link& link);
    void Serve(Connection& connection, std::string_view bytes);
    void Write(const Link& link);
    void Close(Connection& connection);

    World& _world;
    asio::io_context _io{1};
    asio::ip::tcp::acceptor _acceptor{_io};
    bool _accepting = false;
    std::vector<Link> _links;
    LocalServer::Traffic _traffic;
};

}  // namespace Server
