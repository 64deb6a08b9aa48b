// The game's side of the phone platform: analytics, sign-in, sharing and rewarded adverts.
#pragma once

#include <string>

#include "framework/core/SingletonBehaviour.h"
#include "game/core/AndroidHelper.h"
#include "platform/base/Event.h"

// Implemented, beside UIPanel, by a screen that offers to double its reward for an advert.
class AdvertViewer {
public:
    // The player has watched the advert to its end.
    virtual void OnAdvertReward() = 0;

protected:
    ~AdvertViewer() = default;
};

class VelmoraSDK : public SingletonBehaviour<VelmoraSDK> {
public:
    Event<std::string> onLogin;  // the platform's user id

    // Of the current attempt at the login server.
    std::string channel;
    std::string account;

    // False where nobody would answer a sign-in or an advert, so that their buttons can be hidden.
    static bool available();

    // Sends an analytics event to both services, as most are.
    void Report(const std::string& eventName, const std::string& json = {});
    void afEvent(const std::string& eventName, const std::string& json = {});
    void UmengEvent(const std::string& eventName, const std::string& json = {});

    void Login();
    void shareLink();
    void shareImage();
    // `advId` is the class name of the AdvertViewer that asks.
    void openAdvertise(const std::string& advId);

    // How the platform calls the methods below: by name, on the main thread, between frames.
    void Receive(const std::string& methodName, const AndroidArguments& args);
    void OnSDKLogin(const std::string& uid);
    void AdvertiseShowSuccess(const std::string& advId);
    void AdvertiseShowError(const std::string& advId);
    void AdvertiseReward(const std::string& advId);
    // The platform shows its toasts itself.
    void shosToast(const std::string& /*msg*/) {}
    void FromAndroid(const AndroidArguments& args);

private:
    bool ReportAdvert(const std::string& advId, const char* outcome);
};
