// The session with a game server: entering it, resuming it after a lost connection, and giving it up.
#pragma once

#include <string>

#include "game/core/GameServer.h"
#include "game/core/ModelBase.h"

namespace login {
class S2CLogin;
class S2CReconnect;
}  // namespace login

class ModelLogin : public ModelBase<ModelLogin> {
public:
    Event<int> onLogin;  // the server's error code; 0 is success
    // The session was given up while the login screen was showing; the open screens already listen to the models
    // that replaced it. It outlasts the model.
    static inline Event<> onLoginAbandoned;

    std::string token;
    std::string session;
    std::string account;  // as the server records it
    GameServer server;

    void Init() override;

    // `loginAccount` is the channel word followed by the account id. False, and an error line, when it cannot be tried.
    bool EnterGameServer(const std::string& loginToken, const std::string& loginAccount, const GameServer& gameServer);
    // Reconnects, up to three times in the model's life, or returns to login.
    void OnNetDisconnect(const std::string& ip, uint16_t port);
    // Disconnects and takes the player to the login screen, with fresh models.
    void ReturnLogin();

private:
    bool hasSession() const { return !session.empty() && !account.empty(); }
    void OnLogin(const login::S2CLogin& msg);
    void S2CReconnect(const login::S2CReconnect& msg);
    void OnConnect();

    int _reconnectCount = 0;
};
