/*
 * Exchanges bytes with one server over a socket whose reads and writes run on the connection's own
 * thread. Send queues bytes under a lock and posts Write to that thread, while incoming bytes pass
 * from Read through the frame splitter to the receive callback. Socket errors, and exceptions
 * thrown by the other callbacks, end in Fail, which marks the connection dead. Connecting again
 * builds a fresh connection.
 */
#include "framework/net/TcpClient.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <atomic>
#include <future>
#include <mutex>
#include <thread>

namespace Framework {

using asio::ip::tcp;

// The destructor joins the thread, so no completion can outlive the connection or reach an owner who has let go.
class TcpClient::Connection {
public:
    Connection(const tcp::endpoint& server, FrameSplitter::Sink onRecv, std::function<void()> onConnected,
               ErrorSink onException)
        : _onRecv(std::move(onRecv)), _onConnected(std::move(onConnected)), _onException(std::move(onException)) {
        // Completes only inside run(), so OnConnected executes on the socket's thread, after the
        // members are set up.
        _socket.async_connect(server, [this](asio::error_code error) { OnConnected(error); });
        _thread = std::thread([this] { _io.run(); });
    }

    ~Connection() {
        // Holds back callbacks that have not started yet. Write does not look at it, so queued
        // bytes can still go out.
        _closed = true;
        // Behind the last Send in the queue, so that a parting message still leaves.
        asio::post(_io, [this] { _io.stop(); });
        _thread.join();
    }

    bool connected() const { return _connected; }

    void Send(std::string_view bytes) {
        if (!_connected) return;
        const std::lock_guard lock(_outboxLock);
        // A non-empty outbox already has a Write queued or waiting: two quick Sends of 10 and 20
        // bytes post one Write, which takes all 30.
        if (_outbox.empty()) asio::post(_io, [this] { Write(); });
        _outbox += bytes;
    }

    void CatchUp() {
        // Set even when the connect fails, so this wait ends either way. The task below needs the
        // socket's thread, so calling CatchUp from a callback would block the very thread it waits
        // for.
        _connectEnded.wait(false);
        std::packaged_task<void()> catchUp([this] {
            Write();
            while (Read()) continue;
        });
        const std::future<void> done = catchUp.get_future();
        asio::post(_io, std::move(catchUp));
        done.wait();
    }

private:
    void OnConnected(asio::error_code error) {
        // Read and Write rely on would_block to know when to stop; on a blocking socket they would
        // hold up the thread instead.
        if (!error) _socket.non_blocking(true, error);
        if (!error) _socket.set_option(tcp::no_delay(true), error);  // moves are small and the player waits for them
        if (error) {
            Fail(error.message());
        } else {
            _connected = true;
            Notify(_onConnected);
            AwaitBytes();
        }
        // Set last, so that CatchUp gets past its wait only after the connected or error callback
        // has run.
        _connectEnded = true;
        _connectEnded.notify_all();
    }

    void AwaitBytes() {
        if (!_connected) return;
        _socket.async_wait(tcp::socket::wait_read, [this](asio::error_code error) {
            if (error) return Fail(error.message());
            Read();
            AwaitBytes();
        });
    }

    // False when there was nothing to read.
    bool Read() {
        if (!_connected) return false;
        asio::error_code error;
        const size_t count = _socket.read_some(asio::buffer(_buffer), error);
        if (error == asio::error::would_block) return false;
        if (error) {
            Fail(error == asio::error::eof ? "the server closed the connection" : error.message());
            return false;
        }
        Notify([&] { _splitter.Feed({_buffer.data(), count}, _onRecv); });
        return true;
    }

    // Asio sends without raising SIGPIPE. What the peer does not take yet stays in the outbox.
    void Write() {
        asio::error_code error;
        {
            const std::lock_guard lock(_outboxLock);
            // Each pass removes what was taken: if 100 of 300 bytes are accepted, the other 200
            // are tried again, until the socket would block.
            while (_connected && !_outbox.empty() && !error)
                _outbox.erase(0, _socket.write_some(asio::buffer(_outbox), error));
        }
        if (error == asio::error::would_block)
            _socket.async_wait(tcp::socket::wait_write, [this](asio::error_code) { Write(); });
        else if (error)
            Fail(error.message());
    }

    void Notify(const auto& callback) {
        // A callback's exception would otherwise leave run() and end the process.
        try {
            if (!_closed) callback();
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }

    void Fail(const std::string& error) {
        _connected = false;
        if (!_closed.exchange(true)) _onException(error);
    }

    const FrameSplitter::Sink _onRecv;
    const std::function<void()> _onConnected;
    const ErrorSink _onException;

    asio::io_context _io{1};
    // Keeps run() going with nothing pending, such as after a failure, so that a task posted by
    // CatchUp is still executed.
    asio::executor_work_guard<asio::io_context::executor_type> _work = asio::make_work_guard(_io);
    tcp::socket _socket{_io};
    std::array<char, MAX_SIZE> _buffer;
    FrameSplitter _splitter;

    std::mutex _outboxLock;
    std::string _outbox;
    std::atomic<bool> _connected = false;
    std::atomic<bool> _connectEnded = false;
    std::atomic<bool> _closed = false;  // nothing more is reported
    std::thread _thread;
};

TcpClient::TcpClient(ErrorSink onException) : _onException(std::move(onException)) {}

TcpClient::~TcpClient() = default;

bool TcpClient::IsAddress(const std::string& ip) {
    asio::error_code error;
    asio::ip::make_address_v4(ip, error);
    return !error;
}

void TcpClient::Connect(const std::string& ip, uint16_t port, FrameSplitter::Sink onRecv,
                        std::function<void()> onConnected) {
    // Parsed first, so a malformed address throws while an existing connection is still in place.
    const tcp::endpoint server(asio::ip::make_address_v4(ip), port);
    _connection = std::make_unique<Connection>(server, std::move(onRecv), std::move(onConnected), _onException);
}

void TcpClient::Send(std::string_view bytes) {
    if (_connection) _connection->Send(bytes);
}

void TcpClient::Disconnect() { _connection.reset(); }

bool TcpClient::connected() const { return _connection && _connection->connected(); }

void TcpClient::CatchUp() {
    if (_connection) _connection->CatchUp();
}

}  // namespace Framework
