/*
 * Tests how messages travel from a real local socket through the manager's queue to the registered
 * handlers. The scripted peer writes raw frames, Arrive waits until the manager has received
 * something, and NextFrame steps the scene, which is when handlers run. Handlers and the connect
 * callback write into one list, so each test reads the exact order of calls per frame.
 */
#include "game/core/NetworkManager.h"

#include <gmock/gmock.h>

#include "game/tables/Text.h"
#include "protocol/MakeMessage.h"
#include "protocol/login.pb.h"
#include "protocol/system.pb.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedPeer.h"
#include "tests/support/ShippedTables.h"

namespace {

using system_::S2CServerTime;
using testing::ElementsAre;
using testing::IsEmpty;

std::string TimeFrame(int time) { return Frame::Encode(MakeMessage<S2CServerTime>(time)); }

class NetworkManagerTest : public testing::Test {
protected:
    // The text tables must be loaded before messages are looked up. Connect only begins the
    // connection, and its callback is not run here but in the first scene step, so "connected"
    // leads the first frame's list.
    NetworkManagerTest() {
        LoadShippedTables();
        network.Connect("127.0.0.1", peer.port(), [this] { seen.push_back("connected"); });
        peer.Accept();
        network.CatchUp();
    }
    // Runs while the log, the peer and the list still exist, since members end after this body.
    // The manager lives in the scene and would otherwise outlast what its handlers refer to.
    ~NetworkManagerTest() override { Scene::inst().Clear(); }

    void Note(Object& owner, const std::string& name) {
        network.RegisterMessageHandler<S2CServerTime>(
            &owner, [this, name](const S2CServerTime& msg) { seen.push_back(name + ToText(msg.time())); });
    }
    void Arrive(const std::string& bytes) {
        // The count is taken after catching up, so bytes from earlier writes cannot end the wait
        // too soon. Nothing is handed to handlers here.
        const uint64_t before = network.CatchUp().received;
        peer.Write(bytes);
        while (network.CatchUp().received == before) continue;
    }
    std::vector<std::string> NextFrame() {
        Scene::inst().Step(0.01f);
        // Returns what the step produced and leaves the list empty, so each call reports one frame
        // only.
        return std::exchange(seen, {});
    }

    LogCapture log;
    ScriptedPeer peer;
    NetworkManager& network = Node::Create("Managers").Add<NetworkManager>();
    Object first, second;
    std::vector<std::string> seen;
};

TEST_F(NetworkManagerTest, HandlersRunInTheirOrderUntilTheirOwnerEndsOrDropsThemAll) {
    // A connection is already under way, so this second request is dropped along with its
    // callback.
    network.Connect("127.0.0.1", peer.port(), [this] { seen.push_back("connected twice"); });
    auto shortLived = std::make_unique<Object>();
    Note(first, "a");
    Note(*shortLived, "b");
    Note(first, "c");
    Arrive(TimeFrame(1) + TimeFrame(2));
    // Messages go out one after the other, each to all its handlers in the order of registration,
    // even when the handlers of one owner are not adjacent.
    EXPECT_THAT(NextFrame(), ElementsAre("connected", "a1", "b1", "c1", "a2", "b2", "c2"));

    // The owner ends without unregistering, and its handler must no longer be called.
    shortLived.reset();
    Arrive(TimeFrame(3));
    EXPECT_THAT(NextFrame(), ElementsAre("a3", "c3"));

    network.UnregisterAll(&first);
    Arrive(TimeFrame(4));
    EXPECT_THAT(NextFrame(), IsEmpty());
    EXPECT_THAT(log.Lines(Log::Level::Warning), testing::Contains("未监听的网络消息 S2CServerTime"));
}

// An owner with two methods that handle the same message.
struct Listener : Object {
    void OnTime(const S2CServerTime& msg) { seen->push_back("time" + ToText(msg.time())); }
    void OnClock(const S2CServerTime& msg) { seen->push_back("clock" + ToText(msg.time())); }
    std::vector<std::string>* seen = nullptr;
};

TEST_F(NetworkManagerTest, UnregisteringRemovesTheLastRegistrationOfThatOwnerAndMethodOnly) {
    NextFrame();
    Listener listener, other;
    listener.seen = other.seen = &seen;
    network.RegisterMessageHandler<S2CServerTime>(&listener, &Listener::OnTime);
    network.RegisterMessageHandler<S2CServerTime>(&listener, &Listener::OnClock);
    network.RegisterMessageHandler<S2CServerTime>(&other, &Listener::OnTime);
    network.RegisterMessageHandler<S2CServerTime>(&listener, &Listener::OnTime);
    Note(listener, "lambda");

    // OnTime was registered first and fourth for this listener. The fourth goes, so "time1" still
    // comes before "clock1"; had the first gone, "clock1" would lead.
    network.UnregisterMessagehandler<S2CServerTime>(&listener, &Listener::OnTime);
    Arrive(TimeFrame(1));
    EXPECT_THAT(NextFrame(), ElementsAre("time1", "clock1", "time1", "lambda1"));

    network.UnregisterMessagehandler<S2CServerTime>(&listener, &Listener::OnTime);
    network.UnregisterMessagehandler<S2CServerTime>(&listener, &Listener::OnTime);  // none left: no change
    // This owner never registered anything, so the other owners' handlers must stay untouched.
    network.UnregisterMessagehandler<S2CServerTime>(&second, &Listener::OnClock);
    Arrive(TimeFrame(2));
    EXPECT_THAT(NextFrame(), ElementsAre("clock2", "time2", "lambda2"));
}

TEST_F(NetworkManagerTest, BadFramesAreLoggedAndTheNextOnesStillArrive) {
    using namespace std::string_literals;
    Note(first, "a");
    // Each frame is a two-byte length, low byte first, and a body that begins with a two-byte id.
    // The bodies of 0 and 1 bytes are too short for an id, AD 00 is the unknown id 173, and the
    // fourth has a field tag with no value after it. The s suffix keeps the zero bytes in the
    // strings.
    Arrive("\0\0"s + "\1\0x"s + "\2\0\xAD\0"s + "\3\0\xA4\0\x08"s + TimeFrame(7));
    EXPECT_THAT(NextFrame(), ElementsAre("connected", "a7"));
    EXPECT_EQ(log.Count(Text::Get(Text::FrameTooShort)), 2);
    EXPECT_TRUE(log.Has("找不到协议id 173"));
    EXPECT_TRUE(log.Has("corrupt"));
    EXPECT_TRUE(network.connected());
}

TEST_F(NetworkManagerTest, AFailingHandlerLeavesTheRestOfTheQueueForTheNextFrame) {
    NextFrame();
    network.RegisterMessageHandler<S2CServerTime>(&second, [](const S2CServerTime& msg) {
        // Message 2 fails in the handler registered first, so "a2" never appears. The failed
        // message is not tried again, and message 3 waits for the next step.
        if (msg.time() == 2) throw std::runtime_error("broken handler");
    });
    Note(first, "a");
    Arrive(TimeFrame(1) + TimeFrame(2) + TimeFrame(3));
    EXPECT_THAT(NextFrame(), ElementsAre("a1"));
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("broken handler")));
    EXPECT_THAT(NextFrame(), ElementsAre("a3"));
}

TEST_F(NetworkManagerTest, ADisconnectKeepsWhatWasReceivedUnlessItIsDropped) {
    Note(first, "a");
    Arrive(TimeFrame(1));
    network.Disconnect();
    EXPECT_THAT(NextFrame(), ElementsAre("a1"));

    // Takes a body without its length head, as the splitter would deliver it.
    network.OnReceive(TimeFrame(2).substr(FrameSplitter::HEAD_LENGTH));
    network.Send(login::C2SReconnect());
    // Drops both the queued message and the failure of the send made without a connection, which
    // would otherwise show up in the next step.
    network.DropPending();
    EXPECT_THAT(NextFrame(), IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
