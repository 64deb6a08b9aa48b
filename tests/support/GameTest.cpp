#include "tests/support/GameTest.h"

#include <chrono>
#include <thread>

#include "game/core/GameStateManager.h"
#include "game/core/ModelMessage.h"
#include "game/core/StandInActivity.h"
#include "game/core/shell/GameClient.h"
#include "platform/audio/AudioSource.h"
#include "platform/http/Http.h"
#include "platform/storage/Application.h"
#include "protocol/system.pb.h"
#include "server/core/LocalServer.h"

namespace {

using namespace std::chrono_literals;
using Server::Currency;

// A day in the middle of a month, far from any change of the clocks.
constexpr int64_t kTwelfthOfJune2024 = 1'718'193'600;
constexpr auto kRealPatience = 20s;

// Waits in real time, which the game does not see.
void Await(const char* what, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kRealPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error(Format("waited in vain for {0}", what));
        std::this_thread::sleep_for(100us);
    }
}

bool Contains(const std::vector<std::string>& list, const std::string& entry) {
    return std::ranges::find(list, entry) != list.end();
}

}  // namespace

// Notes the analytics events on every platform, and answers sign-ins and adverts only on a phone.
class GameTest::Activity : public StandInActivity {
public:
    explicit Activity(Seen& seen) : _seen(seen) {}

    std::any Call(const std::string& methodName, const AndroidArguments& args) override {
        if (methodName == "afEvent") _seen.afEvents.push_back(Describe(args));
        if (methodName == "UmengEvent") _seen.umengEvents.push_back(Describe(args));
        return Application::isMobile() ? StandInActivity::Call(methodName, args) : std::any();
    }

private:
    static std::string Describe(const AndroidArguments& args) {
        return args.at(1).empty() ? args[0] : args[0] + " " + args[1];
    }

    Seen& _seen;
};

GameTest::GameTest() : _serverClock(Server::StartOfDay(kTwelfthOfJune2024) + Server::kDay / 2) {
    AudioSource::played().Subscribe(
        &_watcher, [this](const std::string& path) { seen.sounds.push_back(std::filesystem::path(path).stem()); });
}

GameTest::~GameTest() { Quit(); }

void GameTest::Launch() {
    if (_client) return;
    Application::Configure({.dataFolder = dataFolder.path(), .isMobile = options.mobile});
    _server = std::make_unique<LocalServer>(LocalServer::Options{.dataDir = dataFolder.path(),
                                                                 .seed = 1,
                                                                 .clock = [this] { return serverTime(); },
                                                                 .tutorial = options.tutorial,
                                                                 .mobile = options.mobile});
    _client = std::make_unique<GameClient>(
        LaunchSettings{.loginServer = options.loginServer.empty() ? _server->loginAddress() : options.loginServer,
                       .language = options.language,
                       .enableGuide = options.tutorial,
                       .enableGM = options.gm,
                       .enableTestBench = options.testBench,
                       .platform = std::make_shared<Activity>(seen)});
    NetworkManager::inst().onSendMsg.Subscribe(&_watcher, [this](const Message& request) {
        const std::shared_ptr<Message> copy(request.New());
        copy->CopyFrom(request);
        seen.sent.messages.push_back(copy);
    });
    // The first frame lays the screen out; the network is left alone, so that a stored account is still on its way.
    UiTest::Step(0);
    Watch();
}

void GameTest::Quit() {
    _client.reset();
    _server.reset();
    _serverPaused = false;
    Application::Configure({});
}

void GameTest::Restart() {
    Quit();
    SignIn();
}

void GameTest::EnterAccount() {
    Launch();
    // A stored account signs in by itself.
    if (!Http::busy() && IsShown("PanelLogin/loginbg")) {
        Type("PanelLogin/_inputLogin", account);
        Click("PanelLogin/_btnLogin");
    }
    WaitFor("PanelLogin/btnBegin");
}

void GameTest::SignInWith(const Belongings& belongings) {
    Give(belongings);
    EnterAccount();
    Click("PanelLogin/btnBegin");
    WaitUntilGone("PanelLoading");
}

void GameTest::Give(const Belongings& belongings) {
    Transact([&](Server::Session& session) {
        for (const auto& [currency, amount] : {std::pair{Currency::Gold, belongings.gold},
                                               {Currency::Diamond, belongings.diamond},
                                               {Currency::RevivePotion, belongings.revivePotions},
                                               {Currency::ArenaTicket, belongings.arenaTickets},
                                               {Currency::MercenaryCoin, belongings.mercenaryCoins}})
            if (amount) Server::SetBalance(session, currency, *amount);
        for (const int hero : belongings.heroes) Server::GrantHero(session, hero);
        if (!belongings.name.empty() && session.Read<player::PlayerInfo>().name() == account)
            session.Edit<player::PlayerInfo>().set_name(belongings.name);
    });
}

void GameTest::WaitForState(const std::string& state) {
    WaitUntil([&] { return GameStateManager::inst().IsInState(state) && !IsOpen("PanelLoading"); },
              "the state " + state);
}

void GameTest::Open(const std::string& screen, const Params& param) {
    PanelManager::inst().OpenPanel(screen, param);
    Step();
}

Server::LocalServer& GameTest::server() {
    // The server needs the tables, which the client loads.
    Launch();
    return *_server;
}

void GameTest::Transact(const Server::Features::Hook& work) { server().Arrange(account, work); }

void GameTest::Arrange(const Server::Features::Hook& change) {
    Transact(change);
    if (NetworkManager::inst().connected()) Step();
}

void GameTest::SetBalance(Currency currency, int amount) {
    Arrange([&](Server::Session& session) { Server::SetBalance(session, currency, amount); });
}

int64_t GameTest::serverTime() const { return static_cast<int64_t>(_serverClock); }

void GameTest::PassServerTime(int64_t seconds) {
    _serverClock += static_cast<double>(seconds);
    if (!_client || !NetworkManager::inst().connected()) return;
    // The client learns the time first, as it would have counted its way there before the new day's pushes.
    Push(MakeMessage<system_::S2CServerTime>(serverTime()));
}

void GameTest::CutConnection() {
    // A connection that the server has not yet taken up would outlive the cut.
    if (_client && !_serverPaused) SettleConnection();
    server().CutConnections();
    Await("the client to lose its connection", [] { return !NetworkManager::inst().CatchUp().open; });
}

void GameTest::Push(const Message& message) {
    NetworkManager::inst().OnReceive(Frame::Encode(message).substr(FrameSplitter::HEAD_LENGTH));
    Step();
}

void GameTest::Step(float seconds) {
    _serverClock += seconds;
    if (_client) {
        SettleLogin();
        SettleConnection();
    }
    UiTest::Step(seconds);
    if (_client) Watch();
}

// The model is a new one after every return to login.
void GameTest::Watch() {
    auto& toasts = ModelMessage::inst().onShowTopMessage;
    toasts.Unsubscribe(&_watcher);
    toasts.Subscribe(&_watcher, [this](const std::string& text) { seen.toasts.push_back(text); });
}

void GameTest::SettleLogin() {
    Await("the login server", [this] {
        Http::Poll();
        return !Http::busy() || !options.loginServer.empty();
    });
}

void GameTest::SettleConnection() {
    if (!_serverPaused) return Await("the connection to come to rest", [this] { return ConnectionIsAtRest(); });
    // The system accepts a connection for the paused local server too, and stepped time must not outrun that.
    NetworkManager& network = NetworkManager::inst();
    const bool isConnecting = network.networkState() == NetworkManager::ENetworkState::Connecting;
    if (isConnecting && options.loginServer.empty()) network.CatchUp();
}

// At rest, both ends agree on whether they are connected, and each has taken every frame that the other has sent.
bool GameTest::ConnectionIsAtRest() {
    NetworkManager& network = NetworkManager::inst();
    if (const auto client = network.CatchUp(); client.sent == 0 && client.received == 0) {
        _servedBefore = _server->traffic().received;
        _answeredBefore = _server->traffic().sent;
    }
    _server->Poll();
    const auto client = network.CatchUp();
    const auto server = _server->traffic();
    if (!client.open || client.port != _server->gamePort()) return server.connections == 0;
    return server.connections == 1 && server.received - _servedBefore == client.sent &&
           server.sent - _answeredBefore == client.received;
}

bool GameTest::SawToast(int textId) const { return Contains(seen.toasts, Text::Get(textId)); }

bool GameTest::Heard(const std::string& sound) const { return Contains(seen.sounds, sound); }

bool GameTest::ReportedToBoth(const std::string& event) const {
    return Contains(seen.afEvents, event) && Contains(seen.umengEvents, event);
}
