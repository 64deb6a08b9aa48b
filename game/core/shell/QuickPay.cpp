/*
 * Passes calls on to a ChannelSdk and turns its callbacks into log lines, the onLogin event or
 * calls on ModelLogin and GameManager. Init must supply the SDK first; until then Login,
 * SetGameRole and OnDestroy leave it out. Two failure callbacks share a single retry.
 */
#include "game/core/shell/QuickPay.h"

#include "game/core/GameManager.h"
#include "game/core/ModelLogin.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/Text.h"

// Needs a real SDK, as the pointer is used at once.
void QuickPay::Init(std::shared_ptr<ChannelSdk> sdk) {
    _sdk = std::move(sdk);
    _sdk->SetListener(*this);
}

void QuickPay::Login() {
    if (_sdk) _sdk->Login();
}

void QuickPay::SetGameRole() {
    const GameServer& server = ModelLogin::inst().server;
    const auto& player = ModelPlayer::inst().info;
    _roleInfo = {.serverName = server.ServerName,
                 .serverId = server.ServerId,
                 .roleName = player->name(),
                 .roleId = "only1",
                 .roleLevel = "1",
                 .balance = ToText(player->diamond()),
                 .vipLevel = "no vip",
                 .partyName = "no party"};
    if (_sdk) _sdk->EnterGame(_roleInfo);
}

void QuickPay::OnInitSuccess() { Log::Info("the channel SDK is set up"); }

// If no failure came before, this one is answered by another Login and raises nothing; a later one
// raises onLogin with no user.
void QuickPay::OnInitFailed(const std::string& message) {
    Log::Error("on init failed {0}", message);
    if (!RetryFirstFailure()) onLogin.Raise(std::nullopt);
}

void QuickPay::OnFailed(const std::string& message) {
    Log::Error("on failed {0}", message);
    RetryFirstFailure();
}

void QuickPay::OnLoginSuccess(const ChannelUser& user) {
    Log::Info("on login success {0}", user.uid);
    onLogin.Raise(user);
}

void QuickPay::OnLoginFailed(const std::string& message) { Log::Error("on login failed {0}", message); }

void QuickPay::OnLogoutSuccess() {
    Log::Info("on logout success");
    ModelLogin::inst().ReturnLogin();
}

void QuickPay::OnSwitchAccountSuccess(const ChannelUser& user) {
    Log::Info(Text::Get(Text::AccountSwitched, user.userName));
}

void QuickPay::OnSucceed(const std::string& text) { Log::Info("on succeed {0}", text); }

void QuickPay::OnExitSuccess() { GameManager::inst().Quit(); }

void QuickPay::OnDestroy() {
    if (_sdk) _sdk->ExitGame();
}

// The exchange clears isFirst before Login runs, so a failure reported from inside Login cannot
// start another retry.
bool QuickPay::RetryFirstFailure() {
    if (!std::exchange(isFirst, false)) return false;
    Login();
    return true;
}
