/*
 * Runs a real server and talks to it over HTTP for the login and over TCP for the game. A client
 * first posts its account to get a token, then sends a login frame with it. Server and clients
 * share one thread, so the game side moves only when a test calls Poll, directly or through Await.
 * Answers pile up in each client and are checked afterwards.
 */
#include "server/core/LocalServer.h"

#include <arpa/inet.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "protocol/Frame.h"
#include "protocol/login.pb.h"
#include "tests/support/ServerTest.h"
#include "tests/support/ShippedTables.h"

using namespace std::chrono_literals;

namespace {

// A bare TCP client that polls the server while it waits.
class Peer {
public:
    explicit Peer(LocalServer& server) : _server(server), _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in address{AF_INET, htons(server.gamePort()), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~Peer() { close(_socket); }

    // MSG_NOSIGNAL keeps a write to a closed connection from killing the test with SIGPIPE.
    void Write(std::string_view bytes) { send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    // False when the server hangs up first.
    template <class Answer>
    bool Await() {
        // An answer that came earlier counts as well. With 5 ms for a poll the wait ends after
        // about five seconds.
        for (int round = 0; round < 1000; ++round) {
            if (answers.Has<Answer>()) return true;
            _server.Poll(5ms);
            char bytes[4096];
            // Must not block, because the server could not answer while this thread waits.
            const ssize_t length = recv(_socket, bytes, sizeof bytes, MSG_DONTWAIT);
            // A length of 0 is an orderly close, and EAGAIN only means that nothing has arrived
            // yet.
            if (length == 0 || (length < 0 && errno != EAGAIN)) return false;
            if (length < 0) continue;
            // A read may end in the middle of a frame; the splitter keeps the rest for the next
            // one.
            _splitter.Feed({bytes, static_cast<size_t>(length)},
                           [&](std::string_view body) { answers.messages.push_back(Frame::Decode(body).message); });
        }
        throw std::runtime_error("the server neither answered nor hung up");
    }

    Answers answers;

private:
    LocalServer& _server;
    int _socket;
    FrameSplitter _splitter;
};

class LocalServerSockets : public testing::Test {
protected:
    LocalServerSockets() { LoadShippedTables(); }

    // Waits for the reply without polling, so the login port has to be served independently of
    // Poll.
    httplib::Result Post(const std::string& account, const std::string& channel = "") {
        httplib::Client http("127.0.0.1", server.loginPort());
        return http.Post("/login", httplib::Params{{"account", account}, {"channel", channel}});
    }
    std::string LoginFrame(const std::string& account, const std::string& channel = "") {
        const auto reply = nlohmann::json::parse(Post(account, channel)->body);
        EXPECT_EQ(reply["Servers"][0]["TCPAddr"], "127.0.0.1:" + std::to_string(server.gamePort()));
        login::C2SLogin request;
        // The game knows an account by channel and name joined: "google" and "ann & co" become
        // "googleann & co".
        request.set_account(channel + account);
        request.set_token(reply["Token"].get<std::string>());
        return Frame::Encode(request);
    }

    LogCapture log;
    LocalServer server{{}};
};

TEST_F(LocalServerSockets, SeveralClientsSignInAndOneResumesAfterACut) {
    Peer ann(server), bob(server);
    // Sends one byte at a time with a poll after each, so the server has to put the frame together
    // from pieces. The space and the & test the encoding of the login form.
    for (const char byte : LoginFrame("ann & co", "google")) {
        ann.Write({&byte, 1});
        server.Poll();
    }
    bob.Write(LoginFrame("bob"));
    ASSERT_TRUE(ann.Await<player::S2CPlayerInfo>() && bob.Await<player::S2CPlayerInfo>());
    EXPECT_EQ(ann.answers.Last<player::S2CPlayerInfo>().info().name(), "googleann & co");
    // Two whole frames, however many pieces they came in.
    EXPECT_EQ(server.traffic().received, 2u);

    server.CutConnections();
    EXPECT_FALSE(bob.Await<login::S2CReconnect>());
    // Changes the gold while bob is away; the resumed session has to show it.
    server.Arrange("bob", [](Server::Session& session) { SetBalance(session, Server::Currency::Gold, 77); });

    Peer back(server);
    login::C2SReconnect request;
    request.set_account("bob");
    // The session from the first login takes the place of a new token.
    request.set_session(bob.answers.Last<login::S2CLogin>().session());
    back.Write(Frame::Encode(request));
    ASSERT_TRUE(back.Await<login::S2CReconnect>());
    EXPECT_EQ(back.answers.Last<player::S2CPlayerInfo>().info().gold(), 77);
}

TEST_F(LocalServerSockets, GarbageEndsOnlyItsOwnConnection) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at which a plain literal would end. The last two are
    // complete frames, but not ones that may open a connection.
    for (const std::string& garbage : {"\0\0"s, "\2\0\xff\xff"s, "\4\0\x60\0\x0a\x7f"s,
                                       Frame::Encode(login::S2CLogin()), Frame::Encode(player::C2SHeartbeat())}) {
        Peer peer(server);
        // A valid login follows directly, so its missing answer shows that the connection was
        // ended and not just the garbage skipped.
        peer.Write(garbage + LoginFrame("ann"));
        EXPECT_FALSE(peer.Await<login::S2CLogin>());
    }
    Peer peer(server);
    peer.Write(LoginFrame("ann"));
    EXPECT_TRUE(peer.Await<login::S2CLogin>());
    // Only the last client is left, so the ended connections were removed as well.
    EXPECT_EQ(server.traffic().connections, 1);
}

TEST_F(LocalServerSockets, AnAccountThatNoMessageCouldCarryGetsNoToken) {
    // Empty, not valid UTF-8, which a protobuf string requires, and far too long.
    for (const std::string& account : {std::string(), std::string("\xff\xfe"), std::string(1000, 'a')})
        EXPECT_EQ(Post(account)->status, 400);
}

TEST_F(LocalServerSockets, APortInUseIsReported) {
    // The fixture's server already listens on both ports, and each is tried alone, so either one
    // must be enough to fail.
    EXPECT_THROW(LocalServer({.loginPort = server.loginPort()}), std::runtime_error);
    EXPECT_THROW(LocalServer({.gamePort = server.gamePort()}), std::runtime_error);
}

}  // namespace
