/*
 * Runs the TCP side of the game on the thread that calls Poll, through asio callbacks that start
 * their own successors. Received bytes go from Read to Serve, which cuts them into frames and
 * hands the requests to the world; answers wait in the client's outgoing list until Write sends
 * them. Each callback holds a shared pointer to its connection, so a connection can leave the list
 * while an operation on it is still pending.
 */
#include "server/core/GameListener.h"

#include <asio/write.hpp>

#include "platform/base/Log.h"
#include "protocol/Frame.h"
#include "server/core/LoginListener.h"
#include "server/core/World.h"

namespace Server {
namespace {

using asio::ip::tcp;

constexpr size_t kReadBytes = 8192;
// A client that asks and never reads is dropped here, before it fills the server's memory.
constexpr size_t kMaxUnsentBytes = 16 << 20;

}  // namespace

struct GameListener::Connection {
    explicit Connection(tcp::socket accepted) : socket(std::move(accepted)) {}

    tcp::socket socket;
    Client client;
    FrameSplitter splitter;
    std::array<char, kReadBytes> received;
    std::string unsent;
    std::string sending;  // not empty while a write is under way
};

GameListener::GameListener(int port, World& world) : _world(world) {
    try {
        _acceptor = tcp::acceptor(_io, {asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)});
    } catch (const std::system_error&) {
        throw std::runtime_error("the local server cannot listen on " + LoopbackAddress(port));
    }
}

GameListener::~GameListener() { CutConnections(); }

LocalServer::Traffic GameListener::traffic() const {
    LocalServer::Traffic traffic = _traffic;
    traffic.connections = static_cast<int>(_links.size());
    return traffic;
}

void GameListener::Poll(std::chrono::milliseconds patience) {
    if (!_accepting) Accept();
    // asio stops a context that has run out of work, as after a failed accept with no connection
    // open, and it would then run nothing more.
    if (_io.stopped()) _io.restart();
    if (patience.count() > 0) _io.run_one_for(patience);
    // The wait above runs one callback at most; this runs the others that are ready, without
    // waiting.
    _io.poll();
    _world.Tick();
    Flush();
}

void GameListener::Accept() {
    _accepting = true;
    _acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
        // A lasting failure, such as running out of descriptors, must not hold the game's frame: the next poll retries.
        _accepting = false;
        if (error) return;
        socket.set_option(tcp::no_delay(true), error);
        Read(_links.emplace_back(std::make_shared<Connection>(std::move(socket))));
        Accept();
    });
}

void GameListener::Read(const Link& link) {
    link->socket.async_read_some(asio::buffer(link->received), [this, link](std::error_code error, size_t length) {
        if (error || !link->socket.is_open()) return Close(*link);
        Serve(*link, {link->received.data(), length});
        Write(link);
        Read(link);
    });
}

void GameListener::Serve(Connection& connection, std::string_view bytes) {
    try {
        connection.splitter.Feed(bytes, [&](std::string_view body) {
            // One read can hold several frames; those behind the one that ended the connection are
            // not served.
            if (connection.client.hangUp) return;
            const Frame frame = Frame::Decode(body);
            if (!frame.message->GetDescriptor()->name().starts_with("C2S")) throw std::runtime_error("not a request");
            _world.Receive(connection.client, *frame.message);
            ++_traffic.received;
        });
    } catch (const std::exception& error) {
        Log::Warning("server: dropped a connection that sent garbage: {0}", error.what());
        connection.client.hangUp = true;
    }
}

void GameListener::Flush() {
    for (const Link& link : _links) Write(link);
    // Erasing waits until the loop is over, because Write can close a connection while the list is
    // being walked.
    std::erase_if(_links, [](const Link& link) { return !link->socket.is_open(); });
}

void GameListener::Write(const Link& link) {
    if (!link->socket.is_open()) return;
    for (const std::string& frame : std::exchange(link->client.outgoing, {})) {
        link->unsent += frame;
        ++_traffic.sent;
    }
    if (link->unsent.size() > kMaxUnsentBytes) return Close(*link);
    // Only one write may be under way on a socket, or the bytes of two could mix. Its callback
    // calls Write again for whatever has gathered meanwhile.
    if (!link->sending.empty()) return;
    if (link->unsent.empty()) {
        // A client that is to be hung up on still gets its last answers: the close waits until
        // nothing is left to send.
        if (link->client.hangUp) Close(*link);
        return;
    }
    // The buffer must not change until the write ends, so later frames go to the emptied `unsent`.
    link->sending = std::exchange(link->unsent, {});
    asio::async_write(link->socket, asio::buffer(link->sending), [this, link](std::error_code error, size_t) {
        link->sending.clear();
        error ? Close(*link) : Write(link);
    });
}

// Closing makes a pending read or write end with an error, which leads here again, so Leave can
// run more than once for one client.
void GameListener::Close(Connection& connection) {
    _world.Leave(connection.client);
    std::error_code ignored;
    connection.socket.close(ignored);
}

void GameListener::CutConnections() {
    for (const Link& link : std::exchange(_links, {})) Close(*link);
}

}  // namespace Server
