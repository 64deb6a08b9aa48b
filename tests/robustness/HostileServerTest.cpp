// A server that answers with made-up messages, while each kind of screen is open: the client neither crashes nor hangs,
// holds no memory for a number or a list that it was sent, and logs an error only while it refuses a message.
#include <malloc.h>

#include <chrono>
#include <filesystem>
#include <map>

#include "game/core/GameStateManager.h"
#include "game/models/ModelAdventure.h"
#include "game/models/ModelBattle.h"
#include "game/tables/AdventureIds.h"
#include "game/ui/heroes/hero/HeroCallback.h"
#include "server/battle/Battles.h"
#include "tests/robustness/MessageForger.h"
#include "tests/support/Duelist.h"
#include "tests/support/GameTest.h"
#include "tests/support/KeptHeroes.h"
#include "tests/support/RuneFixtures.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();  // the sanitizer's own heap, which mallinfo2 does not see
#endif

namespace {

using namespace std::chrono_literals;

constexpr int kBurst = 6;        // messages between two frames
constexpr int kRandomOnes = 90;  // after one of each
constexpr int kFloodEvery = 8;   // one in so many random messages has a list that fills its frame
constexpr int kFramesAfterABurst = 3;
constexpr int kMostReturns = 6;           // to the stop's screen, once a message has led away from it
constexpr int kBurstsBetweenSeconds = 5;  // now and then a second passes, for timers and routines
constexpr int kFramesInASecond = 1 / Player::kFrame + 1;
// Loose, for a frame under the sanitizers: what a hang or a loop over a number from the wire takes is far longer.
constexpr auto kSlowestFrame = 8s;
constexpr size_t kMostHeapGrowth = 256u << 20;
constexpr size_t kTracedBytes = 300;

size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

std::string Describe(const Message& message) {
    std::string text = message.GetTypeName() + " " + message.ShortDebugString();
    if (text.size() > kTracedBytes) text = text.substr(0, kTracedBytes) + "…";
    return text;
}

class HostileServer : public GameTest, public testing::WithParamInterface<std::tuple<std::string, unsigned>> {
public:
    // How to reach a screen, and the screen that shows that it is still there.
    struct Stop {
        void (HostileServer::*reach)();
        std::string screen;
    };

    // By name.
    static const std::map<std::string, Stop>& Stops();

protected:
    HostileServer() : forger(std::get<1>(GetParam()), "S2C") {}

    // The stream: one message of each type in a random order, then random ones. What the real server said on the way
    // to the screen makes their numbers plausible: real ids, guids and levels.
    std::vector<std::unique_ptr<Message>> Forge() {
        std::vector<std::unique_ptr<Message>> stream = forger.ForgeEach();
        for (int count = 1; count <= kRandomOnes; ++count)
            stream.push_back(count % kFloodEvery == 0 ? forger.ForgeFlood() : forger.Forge());
        return stream;
    }

    // Signs in as a new player, whom the requests of the last one have left alone, and opens the stop's screen.
    void ReachTheScreen() {
        Quit();
        std::filesystem::remove(dataFolder.path() / "prefs.json");
        account = Format("tester{0}", _returns);
        Launch();
        Object learner;
        NetworkManager::inst().onReceiveMsg.Subscribe(&learner, [this](const Message& real) { forger.Learn(real); });
        (this->*stop().reach)();
        Wait(0.5f);
        NetworkManager::inst().onReceiveMsg.Unsubscribe(&learner);
        for (const std::string& line : log.Errors())
            ADD_FAILURE() << "error on the way to " << stop().screen << ": " << line;
        log.Clear();
        _heapAtTheScreen = HeapInUse();
    }

    // Hands the client the message as the socket would, and has it handled at once. What the handler logs is the
    // message being refused, and so allowed at any level.
    void Deliver(const Message& message) {
        std::string frame;
        try {
            frame = Frame::Encode(message);
        } catch (const std::length_error&) {
            return;  // no server could send it
        }
        _burst.push_back(Describe(message));
        const LogCapture refusal;
        Timed("handling the message", [&] {
            NetworkManager::inst().OnReceive(std::string_view(frame).substr(FrameSplitter::HEAD_LENGTH));
            NetworkManager::inst().DispatchQueue();
        });
        refused += !refusal.Errors().empty();
        ExpectNoAssetNamed(refusal);
    }

    // Steps on after a burst: from here on, an error line is a fault that a message has left behind.
    void AfterTheBurst() {
        const bool aSecondPasses = ++_bursts % kBurstsBetweenSeconds == 0;
        for (int frame = 0; frame < (aSecondPasses ? kFramesInASecond : kFramesAfterABurst); ++frame)
            Timed("a frame", [&] { Step(); });
        // A screen that looks up a row by an id that it was sent logs the miss, and blanks what would show it.
        log.Take("find error ");
        for (const std::string& line : log.Errors()) ADD_FAILURE() << "error after the burst: " << line << Burst();
        ExpectNoAssetNamed(log);
        log.Clear();
        const size_t heap = HeapInUse();
        if (heap > _heapAtTheScreen + kMostHeapGrowth)
            ADD_FAILURE() << "the heap grew by " << ((heap - _heapAtTheScreen) >> 20) << " MB" << Burst();
        _burst.clear();
        // A message may well lead elsewhere, as into a battle; the rest of the stream is for the stop's screen.
        if (!IsOpen(stop().screen) && ++_returns <= kMostReturns) ReachTheScreen();
    }

    // Assets are named by the tables, which are shipped whole: a missing one was named by the server.
    void ExpectNoAssetNamed(const LogCapture& lines) const {
        for (const std::string& line : lines.Lines(Log::Level::Warning))
            if (line.starts_with("load asset error")) ADD_FAILURE() << line << Burst();
    }

    void Timed(const char* what, const std::function<void()>& work) {
        const auto began = std::chrono::steady_clock::now();
        work();
        const auto took = std::chrono::steady_clock::now() - began;
        if (took > kSlowestFrame)
            ADD_FAILURE() << what << " took " << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
                          << " ms" << Burst();
    }

    std::string Burst() const {
        std::string text = "\nafter these messages:";
        for (const std::string& message : _burst) text += "\n  " + message;
        return text;
    }

    // ---- The stops: each signs in and opens its screens with real data.

    void Hub() { SignIn(); }
    void LowerVillage() {
        SignIn();
        Click("PanelMain/btnDown");
    }
    void Building() {
        SignIn();
        Click("PanelVillage1/Building101");
        Click("PanelBuildingInfo/btnUpgrade");
    }
    void Hero() {
        SignInWith({.heroes = {103}});
        Open("PanelHeroInfo", {0, HeroCallback([](int) {})});
        Click("PanelHeroInfo/btnDetail");
    }
    void Runes() {
        Arrange([](Server::Session& session) {
            GrantStones(session, {{RuneId::LesserMight, 2}, {RuneId::Bulwark}, {RuneId::Prism}, {RuneId::Dawn}});
        });
        SignIn();
        Click("PanelMain/btnRuneStone");
    }
    void RuneMerge() {
        Runes();
        Click("PanelRuneStone/stone[0]");
        Click("PanelRuneStone/btnUpgrade");
        Click("PanelRuneStoneUpgrade/stone[0]");
    }
    void RuneBoxes() {
        SignInWith({.gold = 9000});
        Click("PanelMain/btnRuneBox");
    }
    void Collection() {
        SignIn();
        Click("PanelMain/btnCollection");
    }
    void Shop() {
        SignInWith({.gold = 2400});
        Open("PanelShop");
    }
    void Quests() {
        SignIn();
        Open("PanelAchievement");
    }
    void Bounties() {
        SignInWith({.heroes = {103, 108}});
        Open("PanelTask");
    }
    void Mail() {
        SignIn();
        Open("PanelMail");
    }
    void Miner() {
        SignIn();
        Open("PanelMiner");
    }
    void Gifts() {
        SignIn();
        Open("PanelSevenDay");
    }
    void HeroGround() {
        SignInWithKept(3);
        Click("PanelMain/btnDown");
        Click("PanelVillage2/btnHeroGround");
    }
    void Dungeon() {
        SignInWithKept(2);
        Click("PanelMain/btnDown");
        Click("PanelVillage2/btnDungeon");
    }
    void Ladder() {
        SignInWithKept(2);
        Click("PanelMain/btnDown");
        Click("PanelVillage2/btnLadder");
    }
    void Rank() {
        SignIn();
        Click("PanelMain/btnDown");
        Click("PanelVillage2/btnRank");
    }
    void WorldMap() {
        SignIn();
        Open("PanelAdventure");
    }
    void RunMap() {
        SignInWith({.heroes = {101}});
        ModelAdventure::inst().C2SEnterAdventure(kFirstAreaId, 101);
        WaitForState(GameState::Adventure);
    }
    void CardBag() {
        RunMap();
        Click("PanelAdventureMain/btnBag");
    }
    void Battle() {
        RunMap();
        Arrange([](Server::Session& session) {
            Server::StartBattle(session, {.type = Server::BattleKind::Adventure,
                                          .self = Server::Fighter::Hero(101, 3),
                                          .enemy = Server::Fighter::Monster(1001),
                                          .scripted = true});
        });
        Duelist(*this).WaitForMove();
    }
    void TestBench() {
        options.testBench = true;
        SignIn();
    }
    void Login() { EnterAccount(); }

    void SignInWithKept(int count) {
        Arrange([&](Server::Session& session) {
            for (int slot = 0; slot < count; ++slot) KeepHero(session, 101 + slot, 8 + slot, 101 + slot);
        });
        SignInWith({.gold = 1200, .diamond = 60});
    }

    static const Stop& stop() { return Stops().at(std::get<0>(GetParam())); }

    MessageForger forger;
    int refused = 0;

private:
    size_t _heapAtTheScreen = 0;
    int _bursts = 0;
    int _returns = 0;
    std::vector<std::string> _burst;
};

const std::map<std::string, HostileServer::Stop>& HostileServer::Stops() {
    static const std::map<std::string, Stop> stops = {
        {"Hub", {&HostileServer::Hub, "PanelVillage1"}},
        {"LowerVillage", {&HostileServer::LowerVillage, "PanelVillage2"}},
        {"Building", {&HostileServer::Building, "PanelBuildingUpgrade"}},
        {"Hero", {&HostileServer::Hero, "PanelHeroDetail"}},
        {"Runes", {&HostileServer::Runes, "PanelRuneStone"}},
        {"RuneMerge", {&HostileServer::RuneMerge, "PanelRuneStoneUpgrade"}},
        {"RuneBoxes", {&HostileServer::RuneBoxes, "PanelRuneBox"}},
        {"Collection", {&HostileServer::Collection, "PanelCollection"}},
        {"Shop", {&HostileServer::Shop, "PanelShop"}},
        {"Quests", {&HostileServer::Quests, "PanelAchievement"}},
        {"Bounties", {&HostileServer::Bounties, "PanelTask"}},
        {"Mail", {&HostileServer::Mail, "PanelMail"}},
        {"Miner", {&HostileServer::Miner, "PanelMiner"}},
        {"Gifts", {&HostileServer::Gifts, "PanelSevenDay"}},
        {"HeroGround", {&HostileServer::HeroGround, "PanelHeroGround"}},
        {"Dungeon", {&HostileServer::Dungeon, "PanelDungeon"}},
        {"Ladder", {&HostileServer::Ladder, "PanelLadder"}},
        {"Rank", {&HostileServer::Rank, "PanelRank"}},
        {"WorldMap", {&HostileServer::WorldMap, "PanelAdventure"}},
        {"RunMap", {&HostileServer::RunMap, "PanelAdventureMain"}},
        {"CardBag", {&HostileServer::CardBag, "PanelCardBag"}},
        {"Battle", {&HostileServer::Battle, "PanelBattle"}},
        {"TestBench", {&HostileServer::TestBench, "PanelBattleTest"}},
        {"Login", {&HostileServer::Login, "PanelLogin"}},
    };
    return stops;
}

TEST_P(HostileServer, LeavesTheClientWhole) {
    ReachTheScreen();
    const auto stream = Forge();
    for (size_t index = 0; index < stream.size() && !HasFailure(); ++index) {
        Deliver(*stream[index]);
        if ((index + 1) % kBurst == 0 || index + 1 == stream.size()) AfterTheBurst();
    }
    RecordProperty("refused", refused);
}

std::vector<std::string> StopNames() {
    std::vector<std::string> names;
    for (const auto& [name, reach] : HostileServer::Stops()) names.push_back(name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(, HostileServer, testing::Combine(testing::ValuesIn(StopNames()), testing::Values(1u, 2u)),
                         [](const auto& test) {
                             return std::get<0>(test.param) + "_" + std::to_string(std::get<1>(test.param));
                         });

}  // namespace

namespace {

using HostileBattle = GameTest;

TEST_F(HostileBattle, ListsAsLongAsAFrameHoldsAreCutBeforeTheScreenLaysOutACardForEach) {
    SignIn();
    battle::S2CEnterBattle enter;
    battle::BattleInfo& info = *enter.mutable_info();
    info.set_type(2);
    for (int side = 0; side < 2; ++side) {
        battle::BattlePlayer& player = *info.add_players();
        player.set_index(side);
        for (int guid = 1; guid <= 3000; ++guid) {
            battle::BattleHandCard& card = *player.add_handcards();
            card.set_cardid(100001);
            card.set_guid(side * 3000 + guid);
        }
    }
    Push(enter);
    WaitForState(GameState::Battle);
    for (const auto& player : ModelBattle::inst().battleInfo->players()) EXPECT_LE(player.handcards_size(), 200);
}

}  // namespace
