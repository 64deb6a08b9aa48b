/*
 * Tests the client's side of the connection: cutting the byte stream into frames, then connecting,
 * sending and disconnecting against a scripted peer. Callbacks arrive on the socket's thread and
 * are gathered in Reports, while the test's own thread moves the peer and calls CatchUp before it
 * compares. Most of the cases turn on what must not happen, such as a second error or a delivery
 * after Disconnect.
 */
#include "framework/net/TcpClient.h"

#include <gmock/gmock.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "tests/support/ScriptedPeer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Puts the length in front as two bytes, low byte first: 300 becomes 0x2C 0x01. Bodies must
// therefore stay below 65536 bytes.
std::string Framed(const std::string& body) {
    return std::string{static_cast<char>(body.size() & 0xFF), static_cast<char>(body.size() >> 8)} + body;
}

TEST(FrameSplitterTest, GivesTheSameFramesWhereverTheStreamIsCut) {
    const std::vector<std::string> bodies = {"first", "", "x", std::string(300, 'y'), "", "last"};
    std::string stream;
    for (const std::string& body : bodies) stream += Framed(body);

    // Tries each cut size from single bytes to the whole stream, so that cuts also fall between
    // the two length bytes and next to empty bodies. Each size needs a new splitter, as an
    // unfinished frame is carried from one Feed to the next.
    for (size_t piece = 1; piece <= stream.size(); ++piece) {
        FrameSplitter splitter;
        std::vector<std::string> seen;
        for (size_t at = 0; at < stream.size(); at += piece)
            splitter.Feed(std::string_view(stream).substr(at, piece),
                          [&](std::string_view body) { seen.emplace_back(body); });
        ASSERT_EQ(seen, bodies) << "in pieces of " << piece;
    }
}

// What the socket's thread reports. CatchUp and Disconnect make it complete; the lock makes it safe to read while a
// peer's move may still be on its way to that thread.
class Reports {
public:
    void Add(std::string_view report) {
        const std::lock_guard lock(_lock);
        _reports.emplace_back(report);
    }
    // Gives a copy made under the lock, so a matcher does not read the list while the socket's
    // thread adds to it.
    std::vector<std::string> operator()() const {
        const std::lock_guard lock(_lock);
        return _reports;
    }

private:
    mutable std::mutex _lock;
    std::vector<std::string> _reports;
};

class Transport : public testing::Test {
protected:
    void StartConnecting() {
        client.Connect(
            "127.0.0.1", peer.port(), [this](std::string_view body) { bodies.Add(body); },
            [this] { ++connects; });
    }
    void Connect() {
        StartConnecting();
        peer.Accept();
        client.CatchUp();
    }

    ScriptedPeer peer;
    Reports bodies, errors;
    std::atomic<int> connects = 0;
    // Declared last and so destroyed first, because its callbacks write to the members above.
    TcpClient client{[this](const std::string& error) { errors.Add(error); }};
};

TEST_F(Transport, DeliversFramesInOrderAndReportsTheServerLeavingOnce) {
    Connect();
    const std::string longest(FrameSplitter::kMaxBodyLength, 'z');
    const std::string stream = Framed("one") + Framed(longest) + Framed("two");
    // Pieces of 997 bytes do not line up with the frames, so the longest body arrives in many
    // parts and frames share pieces.
    for (size_t at = 0; at < stream.size(); at += 997) {
        peer.Write(std::string_view(stream).substr(at, 997));
        client.CatchUp();
    }
    EXPECT_THAT(errors(), IsEmpty());

    peer.HangUp();
    client.CatchUp();
    // Sending after the peer has left must be dropped quietly; the single error comes from the
    // hang-up.
    client.Send("dropped");
    client.CatchUp();
    EXPECT_EQ(connects.load(), 1);
    EXPECT_THAT(bodies(), ElementsAre("one", longest, "two"));
    EXPECT_THAT(errors(), SizeIs(1));
}

TEST_F(Transport, SendsMoreThanThePeerTakesAtOnceWholeAndInOrder) {
    Connect();
    std::string expected;
    // The peer reads nothing until all 20,000,000 bytes are handed over, so Send has to queue them
    // rather than wait. Each block is filled with its own byte value, which shows swapped
    // neighbours. Send adds no length, so the peer gets exactly these bytes.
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
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(Transport, SendingToAPeerThatHasGoneIsOneErrorAndNoSignal) {
    Connect();
    // Leaves plenty unsent when the peer goes. Writing to a closed connection raises SIGPIPE by
    // default, which would end the whole test program.
    client.Send(std::string(20'000'000, 'x'));
    peer.HangUp();
    for (int round = 0; round < 3; ++round) {
        client.Send("more");
        client.CatchUp();
    }
    EXPECT_THAT(errors(), SizeIs(1));
}

TEST_F(Transport, ARefusedConnectionIsReportedAndABadAddressThrown) {
    // A host name is not looked up: Connect throws at once and the error callback stays silent. A
    // refused connection, further down, is reported through that callback instead.
    EXPECT_ANY_THROW(client.Connect("localhost", peer.port(), {}, {}));
    client.Send("dropped");
    client.Disconnect();
    EXPECT_THAT(errors(), IsEmpty());

    peer.StopListening();
    StartConnecting();
    client.CatchUp();
    EXPECT_EQ(connects.load(), 0);
    EXPECT_THAT(errors(), SizeIs(1));
}

TEST_F(Transport, DisconnectingAbandonsAConnectThatHangs) {
    peer.StopAnswering();
    StartConnecting();
    client.Disconnect();
    EXPECT_EQ(connects.load(), 0);
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(Transport, NothingIsDeliveredAfterADisconnectInTheMiddleOfAFlood) {
    for (int round = 0; round < 20; ++round) {
        // Lives for one round only and is captured by reference, so a callback after Disconnect
        // would write to a variable that may be gone.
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
        // Waits for the first delivery, so that Disconnect falls while frames are still coming in.
        delivered.wait(0);
        client.Disconnect();
        const int atDisconnect = delivered;
        // The peer must have finished writing before the counts are compared, or a late delivery
        // could be missed.
        flood.join();
        ASSERT_EQ(delivered, atDisconnect);
    }
    EXPECT_THAT(errors(), IsEmpty());
}

}  // namespace
