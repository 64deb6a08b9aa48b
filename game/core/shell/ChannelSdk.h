// A distribution channel's login SDK, as a build for that channel provides it.
#pragma once

#include <string>

class QuickPay;

struct ChannelUser {
    std::string uid, userName, token;
};

struct ChannelRole {
    std::string serverName, serverId;
    std::string roleName, roleId, roleLevel, roleCreateTime;
    std::string balance, vipLevel, partyName;
};

class ChannelSdk {
public:
    virtual ~ChannelSdk() = default;

    virtual void SetListener(QuickPay& listener) = 0;
    virtual void Login() = 0;
    virtual void EnterGame(const ChannelRole& role) = 0;
    virtual void ExitGame() = 0;
};
