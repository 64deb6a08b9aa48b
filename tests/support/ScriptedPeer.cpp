/*
 * A blocking TCP server that holds one client at a time. The constructor already listens, `Accept`
 * must come before reading or writing, and `ReadFrame` is built from two reads. A closed
 * descriptor is -1, so hanging up or closing the listener again does nothing. Failed system calls
 * throw, except a write to a client that has gone.
 */
#include "tests/support/ScriptedPeer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

#include "framework/net/FrameSplitter.h"

namespace {

// Applies to each system call, so a long read that keeps receiving bytes may take longer in all.
constexpr timeval kPatience{.tv_sec = 20};

template <class Result>
Result Checked(Result result, const char* step) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), step);
    return result;
}

sockaddr_in Loopback(uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

// Accepted sockets inherit the options.
int NewSocket() {
    const int handle = Checked(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "socket");
    const int on = 1;
    // Small writes leave at once instead of being held back and joined.
    setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // On Linux this limit also covers `accept`, and the one for sending also covers `connect`.
    setsockopt(handle, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
    setsockopt(handle, SOL_SOCKET, SO_SNDTIMEO, &kPatience, sizeof kPatience);
    return handle;
}

void Close(int& handle) {
    if (handle >= 0) close(std::exchange(handle, -1));
}

}  // namespace

ScriptedPeer::ScriptedPeer() : _listener(NewSocket()) {
    // Port 0 lets the system choose a free port, which `getsockname` then reports.
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    Checked(bind(_listener, reinterpret_cast<sockaddr*>(&address), size), "bind");
    Checked(listen(_listener, SOMAXCONN), "listen");
    Checked(getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size), "getsockname");
    _port = ntohs(address.sin_port);
}

ScriptedPeer::~ScriptedPeer() {
    HangUp();
    StopListening();
    Close(_queueFiller);
}

std::string ScriptedPeer::address() const { return "127.0.0.1:" + std::to_string(_port); }

void ScriptedPeer::Accept() {
    HangUp();
    _client = Checked(accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC), "accept");
}

void ScriptedPeer::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        // Without the flag, writing to a closed connection would raise SIGPIPE and could end the
        // whole test program.
        const ssize_t written = send(_client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written < 0 && (errno == EPIPE || errno == ECONNRESET)) return;
        // `send` may take only part of the bytes; the rest goes out in the next round.
        bytes.remove_prefix(Checked(written, "send"));
    }
}

std::string ScriptedPeer::Read(size_t count) {
    std::string bytes(count, '\0');
    for (size_t filled = 0; filled < count;) {
        const ssize_t received = Checked(recv(_client, bytes.data() + filled, count - filled, 0), "recv");
        // Zero means that the other end closed the connection in order; a timeout comes back as -1
        // and throws above.
        if (received == 0) throw std::runtime_error("the client hung up");
        filled += received;
    }
    return bytes;
}

// The head holds the length of the body alone: a head that reads 5 makes the second read wait for
// 5 bytes.
std::string ScriptedPeer::ReadFrame() { return Read(FrameSplitter::ReadUint16(Read(FrameSplitter::HEAD_LENGTH))); }

void ScriptedPeer::HangUp() { Close(_client); }

void ScriptedPeer::StopListening() { Close(_listener); }

// The system ignores new connections while the queue of those waiting to be accepted is full.
void ScriptedPeer::StopAnswering() {
    Checked(listen(_listener, 0), "listen");
    _queueFiller = NewSocket();
    const sockaddr_in address = Loopback(_port);
    // The kernel completes this connection without an `accept`. On Linux a backlog of 0 still has
    // room for one, and this one takes it.
    Checked(connect(_queueFiller, reinterpret_cast<const sockaddr*>(&address), sizeof address), "connect");
}
