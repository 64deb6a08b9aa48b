// A server that answers with made-up messages, while each kind of screen is open: the client neither crashes nor hangs,
// holds no memory for a number or a list that it was sent, and logs an error only while it refuses a message.
#include <malloc.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <regex>

#include "game/core/GameStateManager.h"
#include "game/models/ModelAdventure.h"
#include "game/models/ModelBattle.h"
#include "game/rules/BattleEventType.h"
#include "game/rules/CardIds.h"
#include "game/tables/AdventureIds.h"
#include "game/tables/RuneConfig.h"
#include "game/tables/SkillConfig.h"
#include "game/ui/battle/screen/PanelBattle.h"
#include "game/ui/heroes/hero/HeroCallback.h"
#include "protocol/login.pb.h"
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

    // Assets are named by the tables, which are shipped whole: a missing one was named by the server. All but a lost
    // run's lament, which is named by the run's hero id: a number, which may name no sound but names nothing else.
    void ExpectNoAssetNamed(const LogCapture& lines) const {
        static const std::regex lament(R"(load asset error Sound/JobLost_-?\d+\.mp3)");
        for (const std::string& line : lines.Lines(Log::Level::Warning))
            if (line.starts_with("load asset error") && !std::regex_match(line, lament))
                ADD_FAILURE() << line << Burst();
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
        TakeTheBenchsEmptyFighters();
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
        for (int guid = 1; guid <= 2000; ++guid) {
            battle::BattleHandCard& card = *player.add_handcards();
            card.set_cardid(100001);
            card.set_guid(side * 3000 + guid);
        }
        // Piles as full as the game's own server lets them grow are kept whole.
        for (int card = 0; card < 300; ++card) {
            player.add_deckcards()->set_cardid(100001);
            player.add_graveyardcards(100001);
        }
    }
    Push(enter);
    WaitForState(GameState::Battle);
    for (const auto& player : ModelBattle::inst().battleInfo->players()) {
        EXPECT_EQ(player.handcards_size(), ModelBattle::kMostInAList);
        EXPECT_EQ(player.deckcards_size(), 300);
        EXPECT_EQ(player.graveyardcards_size(), 300);
    }
}

TEST_F(HostileBattle, AnEntryWithoutABattleForgetsTheOneStoredAndStaysPut) {
    SignIn();
    Push<battle::S2CBattleInfo>("info { type: 2 players { index: 0 } players { index: 1 } }");
    ASSERT_TRUE(ModelBattle::inst().battleInfo);
    Push<battle::S2CEnterBattle>();
    EXPECT_EQ(log.Take("S2CEnterBattle without a battle"), 1);
    EXPECT_FALSE(ModelBattle::inst().battleInfo);
    EXPECT_TRUE(GameStateManager::inst().IsInState(GameState::Main));
}

}  // namespace

namespace {

using namespace CardId;

// Cards whose cost or use reads a number of the battle, and plain ones.
constexpr int kCards[] = {100001,    100004,   100007,     LastStand, BoneColossus, Flurry,   Desperation,
                          SoulStorm, EvenKeel, OddStagger, Execute,   MirrorMatch,  Doomsday, Flourish,
                          Regroup,   EchoCast, Boomerang,  Crescendo, Hex};
// The equipment that changes costs.
constexpr int kEquipment[] = {SwiftBoots, ArcaneQuiver, FocusCrystal, HeavyPlate, GiantsMaul, TrickSleeve, WorldAtlas};
constexpr int kTokens[] = {TokenId::Chill, TokenId::Clarity, TokenId::Haste,  TokenId::Silence,
                           TokenId::Souls, TokenId::Burn,    TokenId::Stealth};
constexpr int kBattleTypes[] = {0, 1, 2, 999};
constexpr int kMonster = 1001;
// Besides the field in question, any other int32 of the battle takes an end now and then, so that ends meet.
constexpr size_t kOtherEndsOneIn = 12;

// Every int32 of a battle, those of the cards, tokens, skills and runes of both sides above all, takes each end of the
// int32 range in turn, while the battle screen works out what each card costs and whether it can be played.
class HostileNumbers : public GameTest, public testing::WithParamInterface<unsigned> {
protected:
    HostileNumbers() : forger(GetParam(), "S2CBattle"), dice(GetParam()) {}

    int Below(size_t limit) { return static_cast<int>(dice() % limit); }
    template <class Range>
    auto OneOf(const Range& values) {
        return *std::next(std::begin(values), Below(std::size(values)));
    }

    // Plausible numbers, from the seed.
    battle::BattleInfo Battle() {
        battle::BattleInfo battle;
        battle.set_type(OneOf(kBattleTypes));
        battle.set_turn(1 + Below(9));
        for (int index = 0; index < 2; ++index) FillSide(*battle.add_players(), index);
        for (size_t count = Below(3); count > 0; --count) *battle.add_battlecards() = Card(OneOf(kCards), Below(2));
        return battle;
    }

    // The same battle, in place, as a server's changes: every card shown works out its cost and use again, and the
    // hand does once more when the changes have been played.
    battle::S2CBattleEvent Changes(const battle::BattleInfo& battle) const {
        battle::S2CBattleEvent changes;
        const auto change = [&](BattleEventType type, int side, std::initializer_list<int> values = {}) {
            battle::BattleEvent& event = *changes.add_evts();
            event.set_type(static_cast<int>(type));
            event.set_intparam(side);
            for (const int value : values) event.add_intarrayparam(value);
            return &event;
        };
        for (const battle::BattlePlayer& side : battle.players()) {
            const int index = side.index();
            change(BattleEventType::RefreshDeck, index)->mutable_deckcards()->CopyFrom(side.deckcards());
            for (const auto& card : side.handcards())
                *change(BattleEventType::UpdateHandCard, index)->mutable_handcard() = card;
            for (const auto& card : side.equips())
                *change(BattleEventType::UpdateEquip, index)->mutable_handcard() = card;
            for (const auto& token : side.tokens())
                change(BattleEventType::UpdateToken, index, {index, token.tokenid(), token.intparam()});
            for (const auto& skill : side.skills())
                *change(BattleEventType::UpdateSkill, index)->mutable_skill() = skill;
            change(BattleEventType::ChangeSkill, index)->mutable_skills()->CopyFrom(side.skills());
            for (const auto& rune : side.runes()) *change(BattleEventType::UpdateRune, index)->mutable_rune() = rune;
            change(BattleEventType::UpdateGraveyard, index)->mutable_intarrayparam()->CopyFrom(side.graveyardcards());
            change(BattleEventType::UpdateMaxHp, index, {index, side.hpmax()});
            change(BattleEventType::UpdateHp, index, {index, side.hp()});
            change(BattleEventType::UpdateMaxMp, index, {index, side.mpmax()});
            change(BattleEventType::UpdateMp, index, {index, side.mp()});
        }
        for (const auto& card : battle.battlecards())
            *change(BattleEventType::UpdateBattleCard, 0)->mutable_handcard() = card;
        change(BattleEventType::SwitchTurn, ModelBattle::SELF_PLAYER_INDEX);
        return changes;
    }

    // The screen is built again from the battle that the server sent before its answer to a reconnection.
    void Reconnect(const battle::BattleInfo& battle) {
        const Handle<PanelBattle> before = PanelManager::inst().GetPanel<PanelBattle>();
        battle::S2CBattleInfo sent;
        *sent.mutable_info() = battle;
        Push(sent);
        Push<login::S2CReconnect>();
        EXPECT_FALSE(before) << "the screen was not built again";
    }

    // Until the changes have been played, which a bad number must not hold up, and without an error but for a refusal.
    void PlayThrough() {
        WaitUntil(
            [] {
                const auto screen = PanelManager::inst().GetPanel<PanelBattle>();
                return screen && screen->isIdle();
            },
            "the changes to be played");
        Step();
        // A screen that looks up a row by an id that it was sent logs the miss, and blanks what would show it.
        log.Take("find error ");
        // So does a side that waits for a choice asked by a card that is not in play.
        log.Take("can't find card guid ");
        for (const std::string& line : log.Errors()) ADD_FAILURE() << "error: " << line;
        log.Clear();
    }

    MessageForger forger;
    std::mt19937 dice;

private:
    void FillSide(battle::BattlePlayer& side, int index) {
        side.set_index(index);
        index == 0 ? side.set_heroid(101 + Below(15)) : side.set_monsterid(kMonster);
        side.set_hpmax(100);
        side.set_hp(1 + Below(100));
        side.set_mpmax(10);
        side.set_mp(Below(11));
        side.set_level(1 + Below(20));
        side.set_isinturn(index == ModelBattle::SELF_PLAYER_INDEX);
        for (size_t count = 3 + Below(5); count > 0; --count) *side.add_handcards() = Card(OneOf(kCards), index);
        for (size_t count = 2 + Below(5); count > 0; --count) *side.add_deckcards() = Card(OneOf(kCards), index);
        for (size_t count = 1 + Below(3); count > 0; --count) *side.add_equips() = Card(OneOf(kEquipment), index);
        *side.add_items() = Card(OneOf(kCards), index);
        for (size_t count = Below(12); count > 0; --count) side.add_graveyardcards(OneOf(kCards));
        std::vector<int> tokens(std::begin(kTokens), std::end(kTokens));
        std::shuffle(tokens.begin(), tokens.end(), dice);
        for (size_t count = 1 + Below(tokens.size()); count > 0; --count) {
            battle::BattleToken& token = *side.add_tokens();
            token.set_tokenid(tokens[count - 1]);
            token.set_intparam(1 + Below(5));
        }
        for (size_t count = 1 + Below(3); count > 0; --count) {
            battle::BattleSkill& skill = *side.add_skills();
            skill.set_skillid(OneOf(SkillConfig::list())->id);
            skill.set_cooldown(Below(3));
        }
        battle::BattleRune& rune = *side.add_runes();
        rune.set_runeid(OneOf(RuneConfig::list())->id);
        rune.set_level(1 + Below(5));
        rune.set_cooldown(Below(3));
    }

    battle::BattleHandCard Card(int cardId, int owner) {
        battle::BattleHandCard card;
        card.set_cardid(cardId);
        card.set_guid(++_guid);
        card.set_ownerindex(Below(8) == 0 ? 1 - owner : owner);
        card.set_addcost(Below(5) - 2);
        card.set_isfixedcost(Below(6) == 0);
        card.set_istemp(Below(4) == 0);
        card.set_property(Below(3) == 0 ? Element::Steel + Below(9) : 0);
        card.set_multiple(Below(4) == 0 ? 1 : 0);
        return card;
    }

    int _guid = 0;
};

TEST_P(HostileNumbers, AtTheEndsOfAnIntLeaveEveryCostAndUseWorkedOut) {
    SignIn();
    battle::S2CEnterBattle enter;
    *enter.mutable_info() = Battle();
    Push(enter);
    WaitForState(GameState::Battle);
    for (const auto* field : MessageForger::Int32FieldsWithin(battle::BattleInfo::descriptor()))
        for (const int32_t end : {INT32_MIN, INT32_MAX}) {
            SCOPED_TRACE(Format("{0} at {1}", field->full_name(), end));
            battle::BattleInfo battle = Battle();
            forger.Stretch(battle, kOtherEndsOneIn);
            MessageForger::SetEverywhere(battle, field, end);
            Reconnect(battle);
            Push(Changes(battle));
            PlayThrough();
            ASSERT_TRUE(IsOpen("PanelBattle"));
        }
}

INSTANTIATE_TEST_SUITE_P(, HostileNumbers, testing::Values(1u, 2u, 3u, 4u));

}  // namespace
