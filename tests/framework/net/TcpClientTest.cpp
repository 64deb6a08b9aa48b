#include "framework/net/TcpClient.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "tests/support/ScriptedPeer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

std::string Framed(const std::string& body) {
    return std::string{static_cast<char>(body.size() & 0xFF), static_cast<char>(body.size() >> 8)} + body;
}

TEST(FrameSplitterTest, GivesTheSameFramesWhereverTheStreamIsCut) {
    const std::vector<std::string> bodies = {"first", "", "x", std::string(300, 'y'), "", "last"};
    std::string stream;
    for (const std::string& body : bodies) stream += Framed(body);

    for (size_t piece = 1; piece <= stream.size(); ++piece) {
        FrameSplitter splitter;
        std::vector<std::string> seen;
        for (size_t at = 0; at < stream.size(); at += piece)
            splitter.Feed(std::string_view(stream).substr(at, piece),
                          [&](std::string_view body) { seen.emplace_back(body); });
        ASSERT_EQ(seen, bodies) << "in pieces of " << piece;
    }
}

// The socket's thread fills the lists; CatchUp and Disconnect make them safe to read.
class Transport : public testing::Test {
protected:
    void StartConnecting() {
        client.Connect(
            "127.0.0.1", peer.port(), [this](std::string_view body) { bodies.emplace_back(body); },
            [this] { ++connects; });
    }
    void Connect() {
        StartConnecting();
        peer.Accept();
        client.CatchUp();
    }

    ScriptedPeer peer;
    std::vector<std::string> bodies, errors;
    int connects = 0;
    TcpClient client{[this](const std::string& error) { errors.push_back(error); }};
};

TEST_F(Transport, DeliversFramesInOrderAndReportsTheServerLeavingOnce) {
    Connect();
    const std::string longest(FrameSplitter::kMaxBodyLength, 'z');
    const std::string stream = Framed("one") + Framed(longest) + Framed("two");
    for (size_t at = 0; at < stream.size(); at += 997) {
        peer.Write(std::string_view(stream).substr(at, 997));
        client.CatchUp();
    }
    EXPECT_THAT(errors, IsEmpty());

    peer.HangUp();
    client.CatchUp();
    client.Send("dropped");
    client.CatchUp();
    EXPECT_EQ(connects, 1);
    EXPECT_THAT(bodies, ElementsAre("one", longest, "two"));
    EXPECT_THAT(errors, SizeIs(1));
}

TEST_F(Transport, SendsMoreThanThePeerTakesAtOnceWholeAndInOrder) {
    Connect();
    std::string expected;
    for (int frame = 0; frame < 400; ++frame) {
        const std::string bytes(50'000, static_cast<char>(frame));
        client.Send(bytes);
        expected += bytes;
    }
    EXPECT_TRUE(peer.Read(expected.size()) == expected);
}

TEST_F(Transport, APartingMessageLeavesBeforeTheDisconnect) {
    Connect();
    client.Send("bye");
    client.Disconnect();
    EXPECT_EQ(peer.Read(3), "bye");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Transport, SendingToAPeerThatHasGoneIsOneErrorAndNoSignal) {
    Connect();
    client.Send(std::string(20'000'000, 'x'));
    peer.HangUp();
    for (int round = 0; round < 3; ++round) {
        client.Send("more");
        client.CatchUp();
    }
    EXPECT_THAT(errors, SizeIs(1));
}

TEST_F(Transport, ARefusedConnectionIsReportedAndABadAddressThrown) {
    EXPECT_ANY_THROW(client.Connect("localhost", peer.port(), {}, {}));
    client.Send("dropped");
    client.Disconnect();
    EXPECT_THAT(errors, IsEmpty());

    peer.StopListening();
    StartConnecting();
    client.CatchUp();
    EXPECT_EQ(connects, 0);
    EXPECT_THAT(errors, SizeIs(1));
}

TEST_F(Transport, DisconnectingAbandonsAConnectThatHangs) {
    peer.StopAnswering();
    StartConnecting();
    client.Disconnect();
    EXPECT_EQ(connects, 0);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Transport, NothingIsDeliveredAfterADisconnectInTheMiddleOfAFlood) {
    for (int round = 0; round < 20; ++round) {
        std::atomic<int> delivered = 0;
        client.Connect(
            "127.0.0.1", peer.port(),
            [&](std::string_view) {
                ++delivered;
                delivered.notify_one();
            },
            [] {});
        peer.Accept();
        std::jthread flood([&] {
            for (int frame = 0; frame < 2000; ++frame) peer.Write(Framed("flood"));
        });
        delivered.wait(0);
        client.Disconnect();
        const int atDisconnect = delivered;
        flood.join();
        ASSERT_EQ(delivered, atDisconnect);
    }
    EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
