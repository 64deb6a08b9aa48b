/*
 * Drives the game server with test clients and checks what it answers, logs and stores. SignIn,
 * Send and Reconnect act for one client, while a test that needs another makes a bare Client and
 * hands its messages to world().Receive. Arrange runs code inside a session, on the same state
 * that the requests see. Restart stands between a change and its check where the stored state
 * matters, and time moves through PassTime or by adding to now directly.
 */
#include "game/tables/TutorialConfig.h"
#include "protocol/battle.pb.h"
#include "protocol/gm.pb.h"
#include "protocol/guide.pb.h"
#include "protocol/login.pb.h"
#include "protocol/rank.pb.h"
#include "protocol/system.pb.h"
#include "server/core/Events.h"
#include "server/core/Profile.h"
#include "tests/support/ServerTest.h"
#include "tests/support/ShippedTables.h"

using namespace Server;
using testing::ElementsAre;

namespace {

class ServerCore : public ServerTest {
protected:
    // No feature handles the developer commands, so a test may give one a meaning.
    void OnCommand(Features::Hook handler, Features::Hook whenRefused = {}) {
        // Both hooks are captured by value, so they outlive this call; a test that wants to vary
        // its handler later has to capture its own variable by reference.
        AddFeature([=](Features& features) {
            features.OnRequest<gm::C2SGMOneKey>([=](Session& session, const auto&) { handler(session); }, whenRefused);
        });
    }
    player::LoginInfo Login() { return Info().logininfo(); }
};

TEST_F(ServerCore, ALoginIsAnsweredFirstAndFollowedByTheClockThePlayerAndTheGuide) {
    const Answers answers = SignIn("ann");
    std::vector<std::string> names = answers.Names();
    // Only the first four answers have a fixed order. Had fewer come, resize would pad with empty
    // names and the match below would fail cleanly.
    names.resize(4);
    EXPECT_THAT(names, ElementsAre("S2CLogin", "S2CServerTime", "S2CPlayerInfo", "S2CGuideData"));
    EXPECT_EQ(answers.Last<system_::S2CServerTime>().time(), now);
    EXPECT_EQ(answers.Last<player::S2CPlayerInfo>().info().name(), "ann");
    EXPECT_EQ(answers.Last<guide::S2CGuideData>().data().curguideid(), kTutorialFinished);
}

TEST_F(ServerCore, TheTutorialResumesAtItsSavedStepAndStaysFinished) {
    // A new account starts at 1001, the row listed first, although 7 is the lower id.
    SetRows<TutorialConfig>({{.id = 1001}, {.id = 7}});
    options.tutorial = true;
    const auto step = [](const Answers& answers) { return answers.Last<guide::S2CGuideData>().data().curguideid(); };
    EXPECT_EQ(step(SignIn()), 1001);
    Send<guide::C2SSaveGuide>("guideId: 100003");
    // A reconnect does not send the guide again, so the saved step has to be read after a restart.
    EXPECT_FALSE(Reconnect().Has<guide::S2CGuideData>());
    EXPECT_EQ(step(Restart()), 100003);
    // The last save does not win here: once the tutorial counts as finished, sending the first
    // step again must not reopen it.
    Send<guide::C2SSaveGuide>("guideId: 99999");
    Send<guide::C2SSaveGuide>("guideId: 1001");
    EXPECT_EQ(step(Restart()), kTutorialFinished);
}

TEST_F(ServerCore, WrongSecretsAndRequestsBeforeALoginGetNowhere) {
    // The session key and the login token both belong to ann. The cases below present each for the
    // wrong account or in the other's place.
    const std::string key = SignIn("ann").Last<login::S2CLogin>().session();
    const std::string token = world().tokens().Issue("ann");

    Client thief;
    world().Receive(thief, Make<login::C2SLogin>("account: 'bob' token: '" + token + "'"));
    // A failed login is answered with an error code and must not create the account as a side
    // effect.
    EXPECT_NE(Answers(thief.outgoing).Last<login::S2CLogin>().errorcode(), 0);
    EXPECT_EQ(world().FindAccount("bob"), nullptr);

    // In turn: ann's key for bob, a login token in place of a session key, and no key at all.
    // Unlike a failed login, these end in a hang-up without an answer.
    for (const std::string& text : {"account: 'bob' session: '" + key + "'", "account: 'ann' session: '" + token + "'",
                                    std::string("account: 'bob'")}) {
        Client client;
        world().Receive(client, Make<login::C2SReconnect>(text));
        EXPECT_TRUE(client.hangUp && client.outgoing.empty()) << text;
    }
    Client stranger;
    world().Receive(stranger, player::C2SHeartbeat());
    EXPECT_TRUE(stranger.hangUp);
    EXPECT_FALSE(log.Has(key) || log.Has(token));
    // The failed attempts must not have cost ann her own session.
    EXPECT_EQ(Reconnect().Names().back(), "S2CReconnect");
}

TEST_F(ServerCore, ASecondLoginTakesTheAccountFromTheFirst) {
    Client first;
    world().Receive(first, Make<login::C2SLogin>("account: 'ann' token: '" + world().tokens().Issue("ann") + "'"));
    const std::string key = Answers(first.outgoing).Last<login::S2CLogin>().session();
    SignIn("ann");
    EXPECT_TRUE(first.hangUp);
    EXPECT_TRUE(Answers(first.outgoing).Has<login::S2CKickClient>());

    Client again;
    // The second login also ends the first one's key. If it still worked, the displaced client
    // could simply take the account back.
    world().Receive(again, Make<login::C2SReconnect>("account: 'ann' session: '" + key + "'"));
    EXPECT_TRUE(again.hangUp);
}

TEST_F(ServerCore, AHandlerThatRefusesOrThrowsChangesAndSendsNothing) {
    // Captured by reference in the handler, so each case swaps the final step without registering
    // a new handler. The three changes before it touch a balance, an erased section and a shared
    // section, so a rollback has to cover all three kinds.
    std::function<void(Session&)> ending;
    OnCommand(
        [&](Session& session) {
            Grant(session, Currency::Gold, 5);
            session.Erase<guide::GuideData>();
            session.shared().Edit<rank::RankData>().set_score(1);
            ending(session);
        },
        PushServerTime);
    SetBalance(Currency::Gold, 10);
    const auto tooLarge = Make<player::S2CChangeName>("name: '" + std::string(70'000, 'x') + "'");
    // The grant raises 10 gold to 15 inside the request, so spending 16 is refused even with it
    // counted. The other cases throw an unrelated exception and send a message that is too large.
    for (const Features::Hook& failure : std::vector<Features::Hook>{
             [](Session& session) { Spend(session, Currency::Gold, 16); },
             [](Session&) { throw std::runtime_error("broken"); }, [&](Session& session) { session.Send(tooLarge); }}) {
        ending = failure;
        // The gold push that a success brings is absent; the one answer comes from the whenRefused
        // hook.
        EXPECT_THAT(Send<gm::C2SGMOneKey>().Names(), ElementsAre("S2CServerTime"));
        EXPECT_EQ(Info().gold(), 10);
        EXPECT_TRUE(account().Has<guide::GuideData>());
        Arrange([](Session& session) { EXPECT_FALSE(session.shared().Has<rank::RankData>()); });
    }
    // Three failures leave two errors, since a refusal is an ordinary outcome and not worth an
    // error.
    EXPECT_EQ(log.Errors().size(), 2u);
    log.Clear();

    ending = [](Session&) {};
    // With a harmless ending the same changes are kept: 10 + 5 = 15 gold, the guide erased and the
    // shared score set, all still so after a restart.
    EXPECT_EQ(Send<gm::C2SGMOneKey>().Last<player::S2CUpdatePlayerCoin>().gold(), 15);
    Restart();
    EXPECT_EQ(Info().gold(), 15);
    EXPECT_FALSE(account().Has<guide::GuideData>());
    Arrange([](Session& session) { EXPECT_EQ(session.shared().Read<rank::RankData>().score(), 1); });
}

TEST_F(ServerCore, RequestsThatRaiseTheOverlayAreAnsweredEvenWhenRefused) {
    Arrange([](Session& session) { GrantHero(session, 101); });
    // The requests carry no fields, so they name no building or hero, yet each must bring a hero
    // or battle push.
    for (const Answers& answers : {Send<player::C2SUnlockBuilding>(), Send<player::C2SUpgradeBuilding>(),
                                   Send<player::C2SUnlockHero>(), Send<battle::C2SBattleEndTurn>(), Reconnect()})
        EXPECT_TRUE(answers.Has<player::S2CUpdateHero>() || answers.Has<battle::S2CBattleEvent>());
}

TEST_F(ServerCore, OnlineTimeAndLoginDaysFollowTheCalendar) {
    PassTime(90);
    Send<player::C2SHeartbeat>();
    EXPECT_EQ(Login().dayonlinetime(), 90);
    // The clock moves without PassTime here, so the hour lies between two logins and must not
    // count as time online.
    now += kHour;
    Restart();
    EXPECT_EQ(Login().dayonlinetime(), 90);

    // Lands 30 seconds after the next midnight. The daily count starts over, so of the time that
    // passed only those 30 seconds remain.
    const Answers midnight = PassTime(StartOfDay(now, 1) + 30 - now);
    EXPECT_EQ(midnight.Last<player::S2CPlayerInfo>().info().logininfo().condays(), 2);
    EXPECT_EQ(Login().dayonlinetime(), 30);

    // Skipping a whole day breaks the row: this is the third day with a login, but the first of a
    // new row, and the longest row stays at 2.
    now += 2 * kDay;
    EXPECT_EQ(Restart().Names().front(), "S2CLogin");
    EXPECT_EQ(Login().days(), 3);
    EXPECT_EQ(Login().condays(), 1);
    EXPECT_EQ(Login().maxcondays(), 2);

    // A clock that is set back and forth again brings no day twice.
    PassTime(-kDay);
    PassTime(kDay);
    EXPECT_EQ(Login().days(), 3);
}

TEST_F(ServerCore, ANameMustBeShortPrintableAndFree) {
    SignIn("ann");
    Send<player::C2SChangeName>("name: 'Raven'");
    Restart();
    SignIn("bob");
    // Code 1 is for a name that cannot be used, code 2 for one that another player has. " Raven"
    // gives 2, so outer spaces do not make a name different. The doubled backslash leaves an
    // escape that the message parser turns into a line break. Seven Chinese characters are too
    // many and six just fit; that case comes last because it changes the name that the others
    // expect to find.
    const std::pair<std::string, int> cases[] = {{"", 1},    {"   ", 1},   {"a\\nb", 1},  {"七个汉字太长了", 1},
                                                 {"bob", 1}, {"Raven", 2}, {" Raven", 2}, {"六个汉字正好", 0}};
    for (const auto& [name, code] : cases) {
        const auto answer = Send<player::C2SChangeName>("name: '" + name + "'").Last<player::S2CChangeName>();
        EXPECT_EQ(answer.errorcode(), code) << name;
        EXPECT_EQ(Info().name(), code == 0 ? name : "bob");
    }
}

TEST_F(ServerCore, CountsNeitherOverflowNorGoBelowZero) {
    constexpr int64_t kHuge = std::numeric_limits<int64_t>::max();
    Arrange([](Session& session) {
        Grant(session, Currency::Gold, kHuge);
        GrantItem(session, 9, kHuge);
        // The stack is already full, so one more must leave it at the limit instead of wrapping
        // round to a negative count.
        GrantItem(session, 9, 1);
        EXPECT_EQ(Balance(session, Currency::Gold), INT32_MAX);
        EXPECT_EQ(ItemCount(session, 9), INT32_MAX);
        // Cut down to 32 bits this amount would be 0 and look affordable.
        EXPECT_THROW(Spend(session, Currency::Gold, int64_t{1} << 32), Refusal);
        // Spending a negative amount would otherwise be a way to gain diamonds.
        EXPECT_THROW(Spend(session, Currency::Diamond, -1), Refusal);
        EXPECT_THROW(GrantBox(session, 9, -1), Refusal);
        EXPECT_THROW(SpendBox(session, 9, 1), Refusal);
    });
}

TEST_F(ServerCore, AFullRuneInventoryStillFitsTheLoginPush) {
    Arrange([](Session& session) {
        // Grants just the stones that are lacking, so the next one is the first beyond the limit.
        GrantReward(session, RewardType::Rune, 99999,
                    kMaxRuneStones - session.Read<player::PlayerInfo>().runestones_size());
        EXPECT_THROW(GrantRuneStone(session, 99999), Refusal);
        for (auto& stone : *session.Edit<player::PlayerInfo>().mutable_runestones()) {
            // Unset fields take no room in an encoded message. Filling them in makes the push
            // larger, and a push that is too large would not be sent.
            stone.set_exp(10'000);
            stone.set_equipcount(1);
        }
    });
    EXPECT_EQ(Restart().Last<player::S2CPlayerInfo>().info().runestones_size(), kMaxRuneStones);
}

TEST_F(ServerCore, AnyAccountTextKeepsItsOwnState) {
    // Each name would run into another, or do harm, under some careless handling: cut at the zero
    // byte, compared without regard to case, pasted into SQL or used as a path. The explicit
    // length keeps the text behind the zero byte. Every account gets a different amount of gold,
    // so a mix-up shows.
    const std::string names[] = {"a", std::string("a\0b", 3), "A", "'); DROP TABLE sections;--", "../../x", "名字"};
    int gold = 0;
    for (const std::string& name : names) {
        SignIn(name);
        SetBalance(Currency::Gold, ++gold);
    }
    Restart();
    EXPECT_EQ(world().AllAccounts().size(), std::size(names));
    gold = 0;
    for (const std::string& name : names) EXPECT_EQ(SignIn(name).Last<player::S2CPlayerInfo>().info().gold(), ++gold);
}

TEST_F(ServerCore, ASecondServerCannotShareTheDatabase) {
    Restart();
    Restart();
    // The restarts show that one server after another may open the database; a second one while
    // the first is still running may not.
    EXPECT_THROW(World second(options), std::runtime_error);
}

}  // namespace
