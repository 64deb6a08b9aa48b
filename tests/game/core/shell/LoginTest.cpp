/*
 * Tests signing in and reconnecting through the real screens, from the typed account to the state
 * the game enters. The login server answers over HTTP with a token and a list of game servers, and
 * the game server then accepts or refuses that token. Some tests use the complete test game, while
 * ForeignLogin plays both servers itself so that it can send bad, late or missing answers. Time
 * and network advance only as the tests step, wait or poll, and the captured log is checked for
 * errors and for leaked tokens.
 */
#include <httplib.h>

#include <future>

#include "game/core/GameStateManager.h"
#include "game/core/HostAndPort.h"
#include "game/core/LocalData.h"
#include "game/core/ModelLogin.h"
#include "game/core/ModelMessage.h"
#include "game/models/ModelAdventure.h"
#include "game/models/ModelBattle.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/Text.h"
#include "platform/http/Http.h"
#include "platform/ui/Toggle.h"
#include "protocol/battle.pb.h"
#include "protocol/login.pb.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScriptedPeer.h"

namespace {

using testing::ElementsAre;

class Login : public GameTest {};

TEST_F(Login, ATypedAccountReachesTheHubAndTheNextLaunchSignsInByItself) {
    Launch();
    EXPECT_TRUE(Heard("1007"));
    EXPECT_FALSE(IsShown("PanelLogin/btn_google"));
    // The space, the ampersand and the equals sign would break up a form field that is not
    // escaped, and the name also has characters outside ASCII.
    Type("PanelLogin/_inputLogin", "梅林 & co=1");
    PressKey(Key::Enter);
    WaitFor("PanelLogin/btnBegin");
    EXPECT_EQ(ModelLogin::inst().account, "梅林 & co=1");
    EXPECT_TRUE(ModelPlayer::inst().info);
    // The token and the session give access to the account, so neither may appear in the log.
    EXPECT_FALSE(log.Has(ModelLogin::inst().token));
    EXPECT_FALSE(log.Has(ModelLogin::inst().session));

    Click("PanelLogin/btnBegin");
    WaitForState(GameState::Main);
    EXPECT_THAT(seen.afEvents, ElementsAre("act_loginpage", "act_notice_success", "act_login_first", "act_login_game"));

    Quit();
    // The second launch types nothing: the agreement and the account come from what the first one
    // stored.
    Launch();
    EXPECT_TRUE(Get<Toggle>("PanelLogin/toggleUserAgreement").isOn());
    WaitFor("PanelLogin/btnBegin");
    EXPECT_EQ(ModelLogin::inst().account, "梅林 & co=1");
}

TEST_F(Login, EnteringWhileConnectedSendsAtOnceAndWhileConnectingSendsNothing) {
    EnterAccount();
    ModelLogin& login = ModelLogin::inst();
    // The server and token are copied so that both calls below can pass the same values again.
    const GameServer server = login.server;
    const std::string token = login.token;
    const int connects = log.Count("connecting");
    seen = {};
    EXPECT_TRUE(login.EnterGameServer(token, account, server));
    EXPECT_THAT(seen.sent.Names(), ElementsAre("C2SLogin"));
    // An open connection is used as it is, so the login leaves at once and no further connecting
    // line is logged.
    EXPECT_EQ(log.Count("connecting"), connects);
    WaitFor("PanelLogin/btnBegin");

    NetworkManager& network = NetworkManager::inst();
    network.Disconnect();
    const auto address = HostAndPort::Parse(server.TCPAddr);
    // Starts a connection whose callback does nothing. The login below finds it under way, returns
    // true and adds no login of its own, so nothing is sent even once connected.
    network.Connect(address->host, address->port, [] {});
    seen = {};
    EXPECT_TRUE(login.EnterGameServer(token, account, server));
    WaitUntil([&] { return network.connected(); });
    Step();
    EXPECT_TRUE(seen.sent.Names().empty());
}

TEST_F(Login, BeginLeadsToWhatThePlayerLeftUnfinished) {
    // A paused run leads to the main state and an unpaused one to the adventure. A pushed battle
    // goes before the run, and the test bench without a battle opens its own state.
    const struct {
        const char* run;
        bool battle, testBench;
        const char* state;
    } cases[] = {
        {"info { id: 101 isPause: true }", false, false, GameState::Main},
        {"info { id: 101 }", false, false, GameState::Adventure},
        {"info { id: 101 }", true, true, GameState::Battle},
        {"info { id: 101 }", false, true, GameState::BattleTest},
    };
    for (const auto& unfinished : cases) {
        Quit();
        options.testBench = unfinished.testBench;
        EnterAccount();
        // The unfinished run must arrive before Begin is pressed, because the press chooses the
        // state, and the check follows without waiting.
        Push<adventure::S2CAdventureInfo>(unfinished.run);
        if (unfinished.battle)
            Push<battle::S2CBattleInfo>("info { players { heroId: 101 } players { index: 1 heroId: 102 } }");
        Click("PanelLogin/btnBegin");
        EXPECT_EQ(GameStateManager::inst().currentState(), unfinished.state);
    }
    TakeTheBenchsEmptyFighters();
}

// Answers every login as the test says, and notes the forms.
class FakeLoginServer {
public:
    using Answer = std::function<void(const httplib::Request&, httplib::Response&)>;

    // The server runs on a thread of its own. Binding first fixes a free port, so the address is
    // known before anything listens, and the constructor returns only once requests are accepted.
    FakeLoginServer() {
        _http.Post("/login", [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(_lock);
            _lastForm = request.body;
            const Answer answer = _answer;
            // The answer is called on a copy and without the lock, because it may block for long.
            // Holding the lock would stall other requests and the test's own calls to AnswerWith
            // and lastForm.
            lock.unlock();
            answer(request, response);
        });
        _port = _http.bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { _http.listen_after_bind(); });
        while (!_http.is_running()) std::this_thread::yield();
    }
    // Stopping makes the listening call return. The thread is the last member and is therefore
    // joined first, while the lock and the answer it uses still exist.
    ~FakeLoginServer() { _http.stop(); }

    std::string address() const { return "127.0.0.1:" + std::to_string(_port); }
    void AnswerWith(Answer answer) {
        const std::lock_guard lock(_lock);
        _answer = std::move(answer);
    }
    void AnswerWith(const std::string& body, int status = 200) {
        // The status and body are captured by value, since the answer runs later on a server
        // thread when the arguments are gone.
        AnswerWith([=](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.body = body;
        });
    }
    std::string lastForm() {
        const std::lock_guard lock(_lock);
        return _lastForm;
    }

private:
    httplib::Server _http;
    int _port = 0;
    std::mutex _lock;
    Answer _answer;
    std::string _lastForm;
    std::jthread _thread;
};

std::string Offering(const std::string& address) {
    return R"({"Token": "s3cret", "Servers": [{"TCPAddr": ")" + address + R"(", "ServerName": "Far"}]})";
}

// Both servers are played by the test.
class ForeignLogin : public GameTest {
protected:
    ForeignLogin() {
        // Both servers are members and already listening here, so their addresses can go into the
        // options before a test launches the game.
        options.loginServer = loginServer.address();
        loginServer.AnswerWith(Offering(gameServer.address()));
    }
    // Checks after each test of this fixture that the token the login server hands out was never
    // logged.
    ~ForeignLogin() override { EXPECT_FALSE(log.Has("s3cret")); }

    void AwaitAnswers() {
        // Answers are taken in on this thread by Poll, so the loop must poll while it waits. The
        // step afterwards lets the screen react to them.
        for (; Http::busy(); std::this_thread::yield()) Http::Poll();
        Step();
    }
    void TryAccount(const std::string& name = "ann") {
        Launch();
        Type("PanelLogin/_inputLogin", name);
        Click("PanelLogin/_btnLogin");
        AwaitAnswers();
    }
    // The order counts: the peer accepts, a step lets the game notice the connection and send its
    // login, and only then is there a frame to read.
    std::string AcceptAndRead() {
        gameServer.Accept();
        Step();
        return Frame::Decode(gameServer.ReadFrame()).message->ShortDebugString();
    }
    void Answer(const std::string& fields) { gameServer.Write(Frame::Encode(Make<login::S2CLogin>(fields))); }
    void ExpectAccountEntry() {
        WaitUntil([] { return CanReach("PanelLogin/_btnLogin"); }, "account entry");
        EXPECT_FALSE(NetworkManager::inst().connected());
    }
    // The server step with nothing being entered: no spinner, only the way back to account entry.
    void ExpectWayBack() {
        WaitUntil([] { return CanReach("PanelLogin/back"); }, "the way back");
        EXPECT_FALSE(IsShown("PanelLogin/connecting") || IsShown("PanelLogin/loginbg") || IsShown("PanelLogin/game"));
        EXPECT_FALSE(IsOpen("PanelNetHoldOn") || NetworkManager::inst().connected());
    }

    FakeLoginServer loginServer;
    ScriptedPeer gameServer;
};

TEST_F(ForeignLogin, BadAnswersLeaveAUsableScreenAndTheTypedAccountIsStoredAtThePress) {
    // An empty logged text means that no particular line is required. The cases cover a failing
    // status, 3 MiB of blanks, no body, broken JSON, wrong shapes, and 200,000 nested brackets
    // that could exhaust the stack of a recursive parser.
    const struct {
        std::string body, logged;
        int status = 200;
    } answers[] = {
        {Offering(gameServer.address()), "", 500},
        {std::string(3 << 20, ' '), ""},
        {"", "login response error"},
        {R"({"Token": "s3cret", oops)", "24 bytes"},
        {R"({"Token": "s3cret", "Why": "closed"})", R"(unmarshal json error {"Why":"closed"})"},
        {R"([{"Token": "s3cret"}])", "unmarshal json error"},
        {std::string(200'000, '[') + std::string(200'000, ']'), "unmarshal json error"},
        {R"({"Token": "s3cret", "Servers": 7})", "login response err"},
        {R"({"Token": "s3cret", "Servers": [{"TCPAddr": 7}]})", "login response err"},
    };
    for (const auto& answer : answers) {
        // Names the failing case by the start of its body, cut short because some bodies are huge.
        SCOPED_TRACE(answer.body.substr(0, 60));
        loginServer.AnswerWith(answer.body, answer.status);
        TryAccount();
        // Broken JSON is logged only by its length, 24 bytes here, and readable JSON with its
        // token taken out, so the cause stays visible without the secret.
        EXPECT_FALSE(log.Has("s3cret"));
        if (!answer.logged.empty()) {
            EXPECT_EQ(log.Take(answer.logged), 1);
        }
        ExpectAccountEntry();
        // The typed account is stored although the login failed, so it does not depend on the
        // answer.
        EXPECT_EQ(LocalData::Account(), "ann");
    }

    loginServer.AnswerWith(Offering(gameServer.address()));
    TryAccount();
    EXPECT_EQ(loginServer.lastForm(), "account=ann&sdk=&token=&channel=");
    EXPECT_EQ(AcceptAndRead(), R"(token: "s3cret" account: "ann")");
}

TEST_F(ForeignLogin, ALoginServerThatIsDownLeavesAUsableScreen) {
    // Once it stops listening, the game server's port serves as a login address where nobody
    // answers.
    gameServer.StopListening();
    options.loginServer = gameServer.address();
    TryAccount();
    ExpectAccountEntry();
}

TEST_F(ForeignLogin, AGameServerThatCannotBeEnteredReturnsToAccountEntry) {
    // In turn: no port, a third part, a port that is no number, ports 0, 65536 and -1 outside the
    // range 1 to 65535, a host name where a numeric address is needed, and no host at all.
    for (const char* address : {"127.0.0.1", "127.0.0.1:1:2", "127.0.0.1:x", "127.0.0.1:0", "127.0.0.1:65536",
                                "127.0.0.1:-1", "localhost:20086", ":20086"}) {
        loginServer.AnswerWith(Offering(address));
        TryAccount();
        EXPECT_EQ(log.Take(Format("server address error {0}", address)), 1);
        ExpectAccountEntry();
    }

    loginServer.AnswerWith(Offering(gameServer.address()));
    // The address is good this time, so the attempt is refused for its empty account alone.
    TryAccount("");
    EXPECT_EQ(log.Take("account or token can't be null"), 1);
    ExpectAccountEntry();
}

TEST_F(ForeignLogin, AFirstConnectionThatFailsStaysOnTheServerStepUntilThePlayerGoesBack) {
    gameServer.StopListening();
    TryAccount();
    ExpectWayBack();
    EXPECT_EQ(log.Take("net error"), 1);
    // Taking the first error removed it from the log, so after six more seconds a second attempt
    // would show up as a new one.
    Wait(6);
    EXPECT_TRUE(CanReach("PanelLogin/back")) << "nothing is tried again by itself";
    EXPECT_FALSE(log.Has("net error"));
    Click("PanelLogin/back");
    ExpectAccountEntry();
}

TEST_F(ForeignLogin, AnAnswerWithoutServersStoresTheAccountAndWaitsWithNothingEntered) {
    loginServer.AnswerWith(R"({"Token": "s3cret", "Servers": []})");
    TryAccount("bea");
    // The wait is longer than the five seconds a connection is given, which shows that no hidden
    // attempt was running.
    Wait(6);
    EXPECT_EQ(LocalData::Account(), "bea");
    ExpectWayBack();
    EXPECT_FALSE(log.Has("net error"));
    Click("PanelLogin/back");
    ExpectAccountEntry();
}

TEST_F(ForeignLogin, ASilentGameServerIsGivenFiveSeconds) {
    gameServer.StopAnswering();
    PauseServer();
    TryAccount();
    // The limit lies between the two checks: after 4.7 seconds the attempt still shows as
    // connecting, and after 5.1 it has been given up.
    Wait(4.7f);
    EXPECT_TRUE(IsShown("PanelLogin/connecting"));
    Wait(0.4f);
    EXPECT_EQ(log.Take("10060"), 1);
    ExpectWayBack();
}

TEST_F(ForeignLogin, ARefusalOrAHangUpLiftsTheOverlayAndAllowsAnotherTry) {
    TryAccount();
    AcceptAndRead();
    EXPECT_TRUE(IsOpen("PanelNetHoldOn"));
    // A refusal by the game server goes all the way back to account entry, while a hang-up, as
    // below, stays on the server step with only the way back.
    Answer("errorCode: 5");
    ExpectAccountEntry();
    EXPECT_EQ(log.Take("verify login error 5"), 1);

    TryAccount();
    AcceptAndRead();
    gameServer.HangUp();
    ExpectWayBack();
    EXPECT_EQ(log.Take("net error"), 1);
    Click("PanelLogin/back");

    // The third attempt succeeds, which shows that neither failure left an overlay or a half-open
    // connection in its way.
    TryAccount();
    AcceptAndRead();
    Answer("");
    Click("PanelLogin/btnBegin");
}

TEST_F(ForeignLogin, ASlowAnswerToAnEarlierAttemptDoesNotCount) {
    std::promise<void> release;
    // The shared future can be copied along with the answer, which is stored as a copyable
    // function and copied for each request. Only the account "slow" waits on it, so the later
    // request overtakes the earlier one.
    loginServer.AnswerWith([&, held = release.get_future().share()](const auto& request, auto& response) {
        if (request.get_param_value("account") == "slow") held.wait();
        response.body = Offering(gameServer.address());
    });
    Launch();
    for (const char* name : {"slow", "quick"}) {
        Type("PanelLogin/_inputLogin", name);
        Click("PanelLogin/_btnLogin");
    }
    // An account is stored once the quick answer has been handled. Only then is the slow one
    // released, so it surely arrives second and must change nothing.
    for (; LocalData::Account().empty(); std::this_thread::yield()) Http::Poll();
    release.set_value();
    AwaitAnswers();
    EXPECT_EQ(LocalData::Account(), "quick");
    EXPECT_EQ(AcceptAndRead(), R"(token: "s3cret" account: "quick")");
}

TEST_F(ForeignLogin, APlatformSignInIsPostedWithItsSdkOnceAndThenStoredWithItsChannel) {
    options.mobile = true;
    Launch();
    Click("PanelLogin/btn_google");
    Step();
    AwaitAnswers();
    // The first post names the sdk that made the sign-in. After a relaunch the stored account is
    // posted with the same channel but an empty sdk.
    EXPECT_EQ(loginServer.lastForm(), "account=1001&sdk=firebase&token=&channel=google");
    // The game server gets the channel and the id joined together, "google" and "1001", while the
    // login server gets them as separate fields.
    EXPECT_EQ(AcceptAndRead(), R"(token: "s3cret" account: "google1001")");

    Quit();
    Launch();
    AwaitAnswers();
    EXPECT_EQ(loginServer.lastForm(), "account=1001&sdk=&token=&channel=google");
}

class Reconnect : public GameTest {
protected:
    // The loss is noticed in the next step. Taking the error also clears it, so each call proves
    // that exactly one was logged.
    void LoseConnection() {
        CutConnection();
        Step();
        EXPECT_EQ(log.Take("net error"), 1);
    }
};

TEST_F(Reconnect, ThreeLossesAreMendedAndTheFourthReturnsToLoginWithFreshModels) {
    SignIn();
    // The handle follows this one model: it stays valid through the mended losses and tests false
    // after the return to login has replaced the models.
    const Handle<ModelPlayer> player = ModelPlayer::inst();
    const Object watcher;
    int battleRestored = 0;
    ModelBattle::inst().onBattleReconnect.Subscribe(&watcher, [&] { ++battleRestored; });
    for (int loss = 1; loss <= 3; ++loss) {
        LoseConnection();
        EXPECT_TRUE(IsOpen("PanelReconnect"));
        WaitUntilGone("PanelReconnect");
        // Count leaves the lines in the log, so the number grows with each loss, unlike the errors
        // that were taken.
        EXPECT_EQ(log.Count("on reconnected"), loss);
        EXPECT_EQ(battleRestored, loss);
        // A different balance each time shows that messages from the new connection reach the same
        // model as before.
        SetBalance(Server::Currency::Gold, loss);
        EXPECT_EQ(player->info->gold(), loss);
    }
    EXPECT_FALSE(log.Has(ModelLogin::inst().session) || log.Has(ModelLogin::inst().token));
    // The fourth loss is not mended. The state is already back at login after the single step
    // inside this call.
    LoseConnection();
    EXPECT_TRUE(GameStateManager::inst().IsInState(GameState::Login));
    EXPECT_FALSE(player);
    WaitFor("PanelLogin/btnBegin");
}

TEST_F(Reconnect, AnyListedAnswerOrALostConnectionLiftsTheHoldOnOverlay) {
    SignIn();
    // With the server paused its own reply cannot arrive first, so only the pushed messages can
    // lift the overlay.
    PauseServer();
    NetworkManager::inst().Send(MakeMessage<player::C2SUpgradeBuilding>(101));
    // This message is not one that ends the waiting, so the overlay stays. The hero update ends it
    // although a building was asked for.
    Push<player::S2CChargeSuccess>();
    EXPECT_TRUE(IsOpen("PanelNetHoldOn"));
    Push<player::S2CUpdateHero>(
        "hero { id: 101 damageLevel: 1 healthLevel: 1 runeStone0: -1 runeStone1: -1 runeStone2: -1 }");
    EXPECT_FALSE(IsOpen("PanelNetHoldOn"));

    // The overlay is raised again, and this time no answer comes: losing the connection must lift
    // it too.
    NetworkManager::inst().Send(MakeMessage<player::C2SUpgradeBuilding>(101));
    LoseConnection();
    EXPECT_FALSE(IsOpen("PanelNetHoldOn"));
}

TEST_F(Reconnect, ASendThatCannotLeaveIsTreatedAsALostConnection) {
    SignIn();
    seen = {};
    // The length head has two bytes and can state at most 65,535, so 70,000 characters cannot be
    // framed. The message is not sent, and the connection is renewed.
    NetworkManager::inst().Send(MakeMessage<player::C2SChangeName>(std::string(70'000, 'n')));
    Step();
    EXPECT_EQ(log.Take("too large for a frame"), 1);
    WaitUntilGone("PanelReconnect");

    NetworkManager::inst().Disconnect();
    NetworkManager::inst().Send(player::C2SHeartbeat());
    Step();
    EXPECT_EQ(log.Take("net error " + Text::Get(Text::NotConnected)), 1);
    WaitUntilGone("PanelReconnect");
    // Neither the oversized message nor the heartbeat went out or was sent again later. Only the
    // two reconnects were recorded.
    EXPECT_THAT(seen.sent.Names(), ElementsAre("C2SReconnect", "C2SReconnect"));
}

TEST_F(Reconnect, TheOverlayGivesUpOnTheLoginScreenTooAndTheNextAccountInheritsNothing) {
    EnterAccount();
    // The first account has an unfinished run. If it survived the return to login, the second
    // account would enter the adventure and not the main state checked at the end.
    Push<adventure::S2CAdventureInfo>("info { id: 101 }");
    PauseServer();
    LoseConnection();
    // The overlay gives up after some 20 seconds: it is still open at 19.8 and gone at 20.2.
    Wait(19.8f);
    EXPECT_TRUE(IsOpen("PanelReconnect"));
    Wait(0.4f);
    EXPECT_FALSE(IsOpen("PanelReconnect"));
    // The models are new, and the toasts that stayed open show what the new ones raise.
    ModelMessage::inst().ShowTopMessage("Signed out");
    EXPECT_THAT(TextsOf("PanelTopMessage"), testing::Contains("Signed out"));

    ResumeServer();
    account = "another";
    SignIn();
    EXPECT_EQ(ModelLogin::inst().account, "another");
    EXPECT_TRUE(GameStateManager::inst().IsInState(GameState::Main));
}

TEST_F(Reconnect, MessagesOfTheOldSessionNeverReachTheFreshModels) {
    SignIn();
    PauseServer();
    // Puts a message into the queue as if it had just arrived, with its two-byte head removed.
    // Nothing handles it before the next step.
    NetworkManager::inst().OnReceive(Frame::Encode(Make<adventure::S2CAdventureInfo>("info { id: 101 }")).substr(2));
    // The models are replaced while the message still waits. The step then would deliver it to the
    // new ones if the queue had not been emptied.
    ModelLogin::inst().ReturnLogin();
    Step();
    EXPECT_FALSE(ModelAdventure::inst().adventureInfo);
}

}  // namespace
