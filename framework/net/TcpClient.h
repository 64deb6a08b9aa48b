// One IPv4 TCP connection, run on a thread of its own, that delivers length-prefixed frames.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/net/FrameSplitter.h"

namespace Framework {

// Call it from one thread. Its callbacks run on the socket's thread, and never once Disconnect has returned.
class TcpClient {
public:
    static constexpr size_t MAX_SIZE = 102'400;
    using ErrorSink = std::function<void(const std::string& error)>;

    // A connection reports at most one error, and is of no further use after it: later ones only echo the first on a
    // dead socket, and would replace its cause in the owner's error line.
    explicit TcpClient(ErrorSink onException);
    ~TcpClient();

    static bool IsAddress(const std::string& ip);

    // Throws, before any socket exists, when `ip` is not a numeric IPv4 address.
    void Connect(const std::string& ip, uint16_t port, FrameSplitter::Sink onRecv, std::function<void()> onConnected);
    // The bytes are copied and leave in order. Without a connection they are dropped.
    void Send(std::string_view bytes);
    void Disconnect();
    // True from the completed connect to the first failure.
    bool connected() const;

    // Waits until the socket's thread has done all that it can without the peer: the connect has ended, what was given
    // to Send is written as far as the peer takes it, and what has arrived is delivered.
    void CatchUp();

private:
    class Connection;

    ErrorSink _onException;
    std::unique_ptr<Connection> _connection;
};

}  // namespace Framework

using Framework::TcpClient;
