/*
 * Answers POST /login on the HTTP library's threads with the account's token and both server
 * addresses as JSON. The constructor binds the port, starts the thread and returns once the loop
 * is running; the destructor stops the loop and joins the thread. The tokens are shared with those
 * threads, so they rely on the lock in Keys and must outlive the listener.
 */
#include "server/core/LoginListener.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "platform/base/Format.h"

namespace Server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kWorkers = 2;
constexpr size_t kMaxRequestBytes = 8192;
// A silent peer holds a worker, and the server's shutdown, for this long at most.
constexpr time_t kPatienceSeconds = 1;
constexpr int kBadRequest = 400;

std::string Reply(const std::string& token, int loginPort, int gamePort) {
    const nlohmann::json server = {{"TCPAddr", LoopbackAddress(gamePort)},
                                   {"ServerName", "Velmora"},
                                   {"ServerId", "1"},
                                   {"HTTPHost", LoopbackAddress(loginPort)}};
    return nlohmann::json{{"Servers", nlohmann::json::array({server})}, {"Token", token}}.dump();
}

// The library's default would let two servers share one port.
void ReuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

std::string LoopbackAddress(int port) { return Format("{0}:{1}", kLoopback, port); }

LoginListener::LoginListener(int port, int gamePort, Keys& tokens) : _http(std::make_unique<httplib::Server>()) {
    // The library takes ownership of the pool and deletes it.
    _http->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    _http->set_socket_options(ReuseAddressOnly);
    _http->set_tcp_nodelay(true);
    _http->set_payload_max_length(kMaxRequestBytes);
    // One request for each connection, so that an idle one does not keep one of the two workers.
    _http->set_keep_alive_max_count(1);
    _http->set_keep_alive_timeout(kPatienceSeconds);
    _http->set_read_timeout(kPatienceSeconds);
    _http->Post("/login", [this, gamePort, &tokens](const httplib::Request& request, httplib::Response& response) {
        const std::string id = request.get_param_value("account");
        const std::string account = request.get_param_value("channel") + id;
        // The id is checked by itself, since a channel without an id would still make an account
        // name that is not empty. A missing parameter reads as empty.
        if (id.empty() || !IsAccountName(account))
            response.status = kBadRequest;
        else
            response.set_content(Reply(tokens.Issue(account), _port, gamePort), "application/json");
    });

    // Either way of binding gives -1 on failure. The port is set before the thread starts, because
    // the request handler reads it without a lock.
    _port = port == 0 ? _http->bind_to_any_port(kLoopback) : _http->bind_to_port(kLoopback, port) ? port : -1;
    if (_port < 0) throw std::runtime_error("the local server cannot listen on " + LoopbackAddress(port));
    _thread = std::thread([this] { _http->listen_after_bind(); });
    // A stop that came before the loop has begun would be lost.
    while (!_http->is_running()) std::this_thread::yield();
}

LoginListener::~LoginListener() {
    _http->stop();
    _thread.join();
}

}  // namespace Server
