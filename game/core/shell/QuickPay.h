// Listens to a channel's login SDK. It lies dormant unless a build calls Init with one.
#pragma once

#include <memory>
#include <optional>

#include "framework/core/SingletonBehaviour.h"
#include "game/core/shell/ChannelSdk.h"
#include "platform/base/Event.h"

class QuickPay : public SingletonBehaviour<QuickPay> {
public:
    Event<std::optional<ChannelUser>> onLogin;

    void Init(std::shared_ptr<ChannelSdk> sdk);
    void Login();
    void SetGameRole();

    // Called by the SDK.
    void OnInitSuccess();
    void OnInitFailed(const std::string& message);
    void OnFailed(const std::string& message);
    void OnLoginSuccess(const ChannelUser& user);
    void OnLoginFailed(const std::string& message);
    void OnLogoutSuccess();
    void OnSwitchAccountSuccess(const ChannelUser& user);
    void OnSucceed(const std::string& text);
    void OnExitSuccess();

protected:
    void OnDestroy() override;

private:
    // The first failure ever is answered by asking the SDK to sign in; true when this was it.
    bool RetryFirstFailure();

    std::shared_ptr<ChannelSdk> _sdk;
    bool isFirst = true;
    ChannelRole _roleInfo;
};
