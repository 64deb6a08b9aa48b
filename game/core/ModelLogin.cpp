#include "game/core/ModelLogin.h"

#include "framework/ui/PanelManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateManager.h"
#include "game/core/HostAndPort.h"
#include "game/core/ModelNet.h"
#include "protocol/login.pb.h"

namespace {

constexpr int kMaxReconnects = 3;
constexpr const char* kReconnectPanel = "PanelReconnect";

}  // namespace

void ModelLogin::Init() {
    Listen(&ModelLogin::OnLogin);
    Listen(&ModelLogin::S2CReconnect);
}

bool ModelLogin::EnterGameServer(const std::string& loginToken, const std::string& loginAccount,
                                 const GameServer& gameServer) {
    if (loginToken.empty() || loginAccount.empty()) {
        Log::Error("account or token can't be null {0} ", loginAccount);
        return false;
    }
    // A port past 65535 would wrap round to another one, and a host that is not a numeric address would make the
    // connect throw after this had answered true.
    const auto address = HostAndPort::Parse(gameServer.TCPAddr);
    if (!address || !TcpClient::IsAddress(address->host)) {
        Log::Error("server address error {0}", gameServer.TCPAddr);
        return false;
    }
    server = gameServer;
    token = loginToken;
    const auto sendLogin = [loginToken, loginAccount] { Send<login::C2SLogin>(loginToken, loginAccount); };
    if (connected())
        sendLogin();
    else
        NetworkManager::inst().Connect(address->host, address->port, sendLogin);
    return true;
}

void ModelLogin::OnLogin(const login::S2CLogin& msg) {
    session = msg.session();
    account = msg.account();
    onLogin.Raise(msg.errorcode());
}

void ModelLogin::OnNetDisconnect(const std::string& ip, uint16_t port) {
    // The answer that it waits for will never come.
    PanelManager::inst().ClosePanel(ModelNet::kHoldOnPanel);
    if (++_reconnectCount > kMaxReconnects || !hasSession()) {
        Log::Info("reconnect failed");
        _reconnectCount = 0;
        return ReturnLogin();
    }
    PanelManager::inst().OpenPanel(kReconnectPanel);
    NetworkManager::inst().Connect(ip, port, [this] { OnConnect(); });
}

void ModelLogin::OnConnect() {
    if (hasSession()) Send<login::C2SReconnect>(session, account);
}

void ModelLogin::S2CReconnect(const login::S2CReconnect&) {
    Log::Info("on reconnected");
    GameManager::inst().NotifyReconnect();
    PanelManager::inst().ClosePanel(kReconnectPanel);
}

void ModelLogin::ReturnLogin() {
    NetworkManager::inst().Disconnect();
    // What the old session left waiting, its messages and its error, must not reach the fresh models.
    NetworkManager::inst().DropPending();
    if (!GameStateManager::inst().IsInState(GameState::Login)) {
        GameManager::inst().DestoryModels();
        return GameStateManager::inst().EnterState(GameState::Login, {});
    }
    PanelManager::inst().ClosePanel(ModelNet::kHoldOnPanel);
    PanelManager::inst().ClosePanel(kReconnectPanel);
    // The next account to sign in must not inherit this one's run or battle.
    if (!session.empty() || !account.empty()) {
        GameManager::inst().DestoryModels();
        // The screens that stay open, the login screen and the toasts, would go on listening to the dropped models.
        PanelManager::inst().ResubscribeAll();
    }
    onLoginAbandoned.Raise();
}
