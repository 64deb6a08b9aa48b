// The far end of a TCP connection on loopback, worked by the test itself, byte by byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A call that waits throws after a few seconds without progress, so a broken client fails the test and never hangs it.
class ScriptedPeer {
public:
    // Listens on a free port.
    ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;
    ~ScriptedPeer();

    uint16_t port() const { return _port; }
    // "127.0.0.1:port"
    std::string address() const;

    // Waits for the next client, and hangs up on the previous one.
    void Accept();
    // Gives up quietly when the client has gone.
    void Write(std::string_view bytes);
    std::string Read(size_t count);
    // The next frame's body.
    std::string ReadFrame();
    void HangUp();
    // From here on, connections are refused.
    void StopListening();
    // From here on, connections are neither made nor refused.
    void StopAnswering();

private:
    int _listener = -1, _client = -1, _queueFiller = -1;
    uint16_t _port = 0;
};
