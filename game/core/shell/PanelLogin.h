// The title screen: takes an account, signs in at the login server, enters a game server and offers to begin.
#pragma once

#include <optional>
#include <string>

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"
#include "game/core/shell/LoginReply.h"

// Declares the login panel, its three states and the parts that the states show and hide. OnCreate
// wires the buttons, AddListeners and RemoveListeners pair the subscriptions to the models, and
// the private methods carry an attempt from account to game server. The fields _state and
// _entering together decide which parts are on screen.
class Button;
class ComboBox;
class InputField;
class Toggle;
struct HttpReply;

class PanelLogin : public UIPanel {
public:
    // Login waits for an account, ShowServers holds a reply with its servers, and Game is reached
    // when OnLogin brings code 0.
    enum class ELoginState { Login, ShowServers, Game };

    using Reply = LoginReply;
    struct LoginServer {
        std::string ServerAddr;
    };

    void OnOpen(const Params& param) override;

    // Back to account entry.
    void ShowLogin();
    void ShowLoading() { ShowEnterState(); }
    void setLoginTap();

    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void FillLoginServers();
    void OnSelectAddr(int index);
    void StoreServerChoice() const;

    void OnBtnLoginClick();
    void GoogleLogin();
    void FaceBookLogin();
    void VelmoraLogin(const std::string& uid);
    // The sdk is empty for a typed or remembered account; addr is a host and port without a
    // scheme.
    void StartLogin(const std::string& sdk, const std::string& addr, const std::string& token = {});
    void OnLoginAnswer(const HttpReply& answer, const std::string& account, const std::string& channel);

    void Refresh();
    void ShowParts();
    void ShowServers();
    void ConnectServer(const GameServer& server);
    void OnLogin(int code);
    void OnLoginAbandoned();

    void OnBtnBeginClick() { ShowEnterState(); }
    void ShowEnterState();
    void OnBtnUserAgreementClick();

    Handle<Button> _btnLogin, btnBegin, btnUserAgreement, btn_google, btn_facebook;
    Handle<InputField> _inputLogin;
    Handle<ComboBox> _ipDropdown;
    Handle<Toggle> toggleUserAgreement;
    Handle<UIList> serverList;
    Handle<Node> login, game, loginbg, connecting, unreachable, platformLogins, bgShenhe;

    ELoginState _state = ELoginState::Login;
    // Set whenever _state is ShowServers; the methods ShowServers and ConnectServer rely on that
    // and read it without a test.
    std::optional<Reply> _reply;
    std::string _account, _channel;
    LoginServer _loginServer;
    int _attempt = 0;        // only the latest one's answer counts
    bool _entering = false;  // a game server is being entered
};
