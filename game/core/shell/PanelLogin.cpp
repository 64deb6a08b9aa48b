/*
 * Runs the title screen as a small state machine over _state. StartLogin posts the account to the
 * login server, OnLoginAnswer stores the reply and moves to ShowServers, ConnectServer enters a
 * game server, and OnLogin moves on to Game or back to Login. Refresh redraws after such a change
 * through ShowParts. The begin button then leaves for the state that StateAfterLogin picks.
 */
#include "game/core/shell/PanelLogin.h"

#include <nlohmann/json.hpp>

#include "framework/resources/ResourceManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateManager.h"
#include "game/core/LocalData.h"
#include "game/core/ModelLogin.h"
#include "game/core/VelmoraSDK.h"
#include "game/core/shell/PanelUserAgreement.h"
#include "game/core/shell/ServerList.h"
#include "game/models/ModelAdventure.h"
#include "game/models/ModelBattle.h"
#include "game/tables/Text.h"
#include "platform/http/Http.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace {

constexpr const char* kServerResource = "Config/server.json";
constexpr const char* kServerChoiceKey = "ip value";
constexpr const char* kAgreementKey = "toggleUserAgreement";
constexpr const char* kPlatformSdk = "firebase";

// A missing resource, text that does not parse or JSON that is no object gives an empty address.
PanelLogin::LoginServer ReadLoginServer() {
    const auto resource = ResourceManager::inst().LoadAsset<TextAsset>(kServerResource);
    if (!resource) return {};
    const auto json = nlohmann::json::parse(resource->text, nullptr, false);
    return {json.is_object() ? json.value("ServerAddr", "") : ""};
}

// The order decides: an open battle wins over the test bench, and the test bench over a run. A
// paused run leads to Main, as does having none.
const char* StateAfterLogin() {
    if (ModelBattle::inst().battleInfo) return GameState::Battle;
    if (GameManager::inst().enableTestBench) return GameState::BattleTest;
    const auto& run = ModelAdventure::inst().adventureInfo;
    return run && !run->ispause() ? GameState::Adventure : GameState::Main;
}

}  // namespace

void PanelLogin::OnCreate() {
    UIPanel::OnCreate();
    bgShenhe->SetActive(false);
    platformLogins->SetActive(VelmoraSDK::available());
    _btnLogin->onClick.Subscribe(this, &PanelLogin::OnBtnLoginClick);
    _inputLogin->onSubmit.Subscribe(this, &PanelLogin::OnBtnLoginClick);
    btn_google->onClick.Subscribe(this, &PanelLogin::GoogleLogin);
    btn_facebook->onClick.Subscribe(this, &PanelLogin::FaceBookLogin);
    btnBegin->onClick.Subscribe(this, &PanelLogin::OnBtnBeginClick);
    btnUserAgreement->onClick.Subscribe(this, &PanelLogin::OnBtnUserAgreementClick);
    _loginServer = ReadLoginServer();
    FillLoginServers();
}

void PanelLogin::FillLoginServers() {
    _ipDropdown->SetOptions({Text::Get(Text::LoginServer1), Text::Get(Text::LoginServer2),
                             Text::Get(Text::LoginServerLocal), Text::Get(Text::LoginServerTest),
                             Text::Get(Text::LoginServerMain)});
    _ipDropdown->onValueChanged.Subscribe(this, &PanelLogin::OnSelectAddr);
    _ipDropdown->SetValue(GameConst::kServerInUse);
}

// The options in FillLoginServers must stay in the order of ServerList, as the index is used for
// both. An index outside its five entries makes at() throw.
void PanelLogin::OnSelectAddr(int index) { _loginServer.ServerAddr = GameConst::ServerList.at(index); }

void PanelLogin::StoreServerChoice() const { Preferences::inst().SetInt(kServerChoiceKey, _ipDropdown->value()); }

void PanelLogin::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    _inputLogin->SetText(LocalData::Account());
    VelmoraSDK::inst().afEvent("act_loginpage");
    ShowLogin();
    // A remembered account signs in at once, without a tap, over the channel it was saved with.
    // ShowLogin comes first, so the screen is in the Login state until the answer arrives.
    if (!LocalData::Account().empty()) {
        StoreServerChoice();
        _account = LocalData::Account();
        _channel = LocalData::channel();
        StartLogin("", _loginServer.ServerAddr);
    }
    toggleUserAgreement->SetIsOn(Preferences::inst().GetInt(kAgreementKey) == 1);
}

void PanelLogin::AddListeners() {
    ModelLogin::inst().onLogin.Subscribe(this, &PanelLogin::OnLogin);
    ModelLogin::onLoginAbandoned.Subscribe(this, &PanelLogin::OnLoginAbandoned);
    if (const auto& sdk = VelmoraSDK::Find()) sdk->onLogin.Subscribe(this, &PanelLogin::VelmoraLogin);
}

void PanelLogin::RemoveListeners() {
    ModelLogin::inst().onLogin.Unsubscribe(this);
    ModelLogin::onLoginAbandoned.Unsubscribe(this);
    if (const auto& sdk = VelmoraSDK::Find()) sdk->onLogin.Unsubscribe(this);
}

void PanelLogin::OnBtnLoginClick() {
    LocalData::SetAccount(_inputLogin->text());
    StoreServerChoice();
    _account = _inputLogin->text();
    StartLogin("", _loginServer.ServerAddr);
}

// Sends no request itself. The channel is kept for VelmoraLogin, which starts the login when the
// SDK raises onLogin with a uid.
void PanelLogin::GoogleLogin() {
    _channel = "google";
    AndroidHelper::Call("GoogleLogin");
}

void PanelLogin::FaceBookLogin() {
    _channel = "facebook";
    AndroidHelper::Call("FaceBookLogin");
}

void PanelLogin::VelmoraLogin(const std::string& uid) {
    // An empty uid changes nothing, so the account held before stays.
    if (uid.empty()) return;
    _account = uid;
    StartLogin(kPlatformSdk, _loginServer.ServerAddr);
}

// Leaves _state alone; only an answer changes it. The account and the channel are captured by
// value, since both fields may change before the answer comes.
void PanelLogin::StartLogin(const std::string& sdk, const std::string& addr, const std::string& token) {
    Log::Info("account: {0}", _account);
    Log::Info("sdk: {0}", sdk);
    Log::Info("channel: {0}", _channel);
    VelmoraSDK::inst().account = _account;
    VelmoraSDK::inst().channel = _channel;

    const HttpRequest request{.url = Format("http://{0}/login", addr),
                              .form = {{"account", _account}, {"sdk", sdk}, {"token", token}, {"channel", _channel}}};
    Log::Info("request login {0}", request.url);
    Http::Post(*this, request,
               [this, attempt = ++_attempt, account = _account, channel = _channel](const HttpReply& answer) {
                   // After two taps _attempt is 2, so the answer to attempt 1 is dropped,
                   // whichever comes first.
                   if (attempt == _attempt) OnLoginAnswer(answer, account, channel);
               });
}

// A failed request or an unreadable reply returns early, with the state, the stored account and
// the stored channel untouched.
void PanelLogin::OnLoginAnswer(const HttpReply& answer, const std::string& account, const std::string& channel) {
    if (!answer.ok()) return Log::Info(answer.error);
    auto reply = Reply::Read(answer.body);
    if (!reply) return;
    Log::Info("登录成功，进入选择服务器");
    // A platform button may have changed the channel while the answer was on its way.
    _account = account;
    _channel = channel;
    LocalData::SetAccount(account);
    LocalData::SetChannel(channel);
    Log::Info("保存本地账号：：{0}", account);
    StoreServerChoice();
    // Must be set before Refresh, because ShowServers reads the server list through _reply.
    _reply = std::move(reply);
    _state = ELoginState::ShowServers;
    Refresh();
}

void PanelLogin::Refresh() {
    // Cleared before ShowParts draws; ShowServers may then enter a server, and ConnectServer sets
    // the flag and draws again.
    _entering = false;
    ShowParts();
    if (_state == ELoginState::ShowServers) ShowServers();
}

// The spinner turns only while a game server is being entered; on the server step without one, the way back shows.
void PanelLogin::ShowParts() {
    const bool serverStep = _state == ELoginState::ShowServers;
    game->SetActive(_state == ELoginState::Game);
    loginbg->SetActive(_state == ELoginState::Login);
    connecting->SetActive(serverStep && _entering);
    unreachable->SetActive(serverStep && !_entering);
    login->SetActive(false);
    serverList->SetActive(false);
    _ipDropdown->SetActive(false);
}

void PanelLogin::ShowServers() {
    // A copy, because ConnectServer may end in ShowLogin, which resets _reply while the first
    // server is still referred to.
    const std::vector<GameServer> servers = _reply->Servers;
    serverList->Show<Button>(servers, [this](Button& button, const GameServer& server) {
        button.node().GetInChildren<Label>()->SetPlainText(server.ServerName);
        // Without this, a button that the list uses again would also connect to its earlier
        // server.
        button.onClick.Clear();
        button.onClick.Subscribe(this, [this, server] { ConnectServer(server); });
    });
    // Without a server the screen stays here, with nothing entered.
    if (servers.empty()) return;
    // The first server on the list is entered without a tap.
    ConnectServer(servers.front());
}

void PanelLogin::ConnectServer(const GameServer& server) {
    // The second argument joins channel and account: google and 42 give google42. A false result
    // drops the reply and goes back to account entry.
    if (ModelLogin::inst().EnterGameServer(_reply->Token, _channel + _account, server)) {
        _entering = true;
        return ShowParts();
    }
    Log::Info("登录不成功");
    ShowLogin();
}

// Zero means success; with another code the connection is closed before the screen returns to
// Login.
void PanelLogin::OnLogin(int code) {
    if (code == 0) {
        _state = ELoginState::Game;
        VelmoraSDK::inst().afEvent("act_notice_success");
    } else {
        Log::Error("verify login error {0}", code);
        NetworkManager::inst().Disconnect();
        _state = ELoginState::Login;
    }
    Refresh();
}

void PanelLogin::OnLoginAbandoned() {
    // A first connection that failed leaves the server step as it is, with nothing being entered.
    if (_state == ELoginState::ShowServers) {
        _entering = false;
        return ShowParts();
    }
    // A begin button left over a session that is gone would enter the village with no connection and no account.
    ShowLogin();
}

// Drops the token and the server list with _reply, so a new login answer is needed before a server
// can be entered.
void PanelLogin::ShowLogin() {
    _reply.reset();
    _state = ELoginState::Login;
    Refresh();
}

void PanelLogin::setLoginTap() {
    // Outside Login, ShowParts keeps loginbg hidden, and toggling it there would bring it up.
    if (_state == ELoginState::Login) loginbg->SetActive(!loginbg->activeSelf());
}

void PanelLogin::ShowEnterState() {
    VelmoraSDK::inst().afEvent("act_login_game");
    Preferences::inst().SetInt(kAgreementKey, 1);
    // The state is picked at this moment, so a battle or a run that arrived after the login
    // counts.
    GameStateManager::inst().EnterState(StateAfterLogin());
}

void PanelLogin::OnBtnUserAgreementClick() { PanelManager::inst().OpenPanel<PanelUserAgreement>(); }

void PanelLogin::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(_btnLogin, btnBegin, btnUserAgreement, btn_google, btn_facebook, _inputLogin, _ipDropdown,
                toggleUserAgreement, serverList, login, game, loginbg, connecting, unreachable, platformLogins,
                bgShenhe);
    BIND_ACTIONS(ShowLogin, ShowLoading, setLoginTap);
}
