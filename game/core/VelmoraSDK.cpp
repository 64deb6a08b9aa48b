/*
 * Sends requests to the phone platform by method name through AndroidHelper, and takes its answers
 * by name through Receive. A request returns without its result: Login is answered by OnSDKLogin,
 * which raises onLogin, and openAdvertise by the Advertise methods. For adverts the advId ties the
 * two halves together, as it picks both the analytics event and the screen that gets the reward.
 */
#include "game/core/VelmoraSDK.h"

#include "framework/ui/PanelManager.h"
#include "framework/ui/UIPanel.h"
#include "game/tables/AfEventConfig.h"
#include "platform/storage/Application.h"

namespace {

constexpr int kAdvertEventRow = 1;

// The screens that offer adverts, and how the names of their analytics events begin.
const std::map<std::string, std::string> kAdvertEvents = {
    {"PanelGift", "iaa_gift_"},
    {"PanelWatchgetGold", "iaa_2xidlegold_"},
    {"PanelRuneBoxGet", "iaa_2xsign_"},
};

// A new callback needs an entry here, or Receive only logs a warning for it. FromAndroid is not
// listed because it takes all the arguments, not just the first.
const std::map<std::string, void (VelmoraSDK::*)(const std::string&)> kCallbacks = {
    {"OnSDKLogin", &VelmoraSDK::OnSDKLogin},
    {"AdvertiseShowSuccess", &VelmoraSDK::AdvertiseShowSuccess},
    {"AdvertiseShowError", &VelmoraSDK::AdvertiseShowError},
    {"AdvertiseReward", &VelmoraSDK::AdvertiseReward},
    {"shosToast", &VelmoraSDK::shosToast},
};

}  // namespace

bool VelmoraSDK::available() { return Application::isMobile() && AndroidHelper::currentActivity(); }

void VelmoraSDK::Report(const std::string& eventName, const std::string& json) {
    afEvent(eventName, json);
    UmengEvent(eventName, json);
}

void VelmoraSDK::afEvent(const std::string& eventName, const std::string& json) {
    Log::Info("上传af日志：：：{0}", eventName);
    AndroidHelper::Call("afEvent", {eventName, json});
}

void VelmoraSDK::UmengEvent(const std::string& eventName, const std::string& json) {
    AndroidHelper::Call("UmengEvent", {eventName, json});
}

void VelmoraSDK::Login() {
    AndroidHelper::Call("showToast", {"Welcome to Velmora"});
    Log::Info("asking the platform to sign in");
    AndroidHelper::Call("startLogin");
}

void VelmoraSDK::shareLink() { AndroidHelper::Call("shareLink"); }

void VelmoraSDK::shareImage() { AndroidHelper::Call("shareImage"); }

void VelmoraSDK::openAdvertise(const std::string& advId) {
    // Without the row only the analytics event is lost: reading it would throw, and the advert would never show.
    if (const auto event = AfEventConfig::GetItem(kAdvertEventRow)) afEvent(event->afname);
    AndroidHelper::Call("admobshowRewardedVideoAd", {advId});
}

void VelmoraSDK::Receive(const std::string& methodName, const AndroidArguments& args) {
    if (methodName == "FromAndroid") return FromAndroid(args);
    const auto callback = kCallbacks.find(methodName);
    if (callback == kCallbacks.end()) return Log::Warning("unknown call from the platform: {0}", methodName);
    // Callbacks take one string: a call without arguments passes an empty one, and arguments after
    // the first are dropped.
    std::invoke(callback->second, this, args.empty() ? std::string() : args.front());
}

void VelmoraSDK::OnSDKLogin(const std::string& uid) {
    AndroidHelper::Call("loginAcknowledged", {"OnSDKLogin back success"});
    onLogin.Raise(uid);
}

void VelmoraSDK::AdvertiseShowSuccess(const std::string& advId) { ReportAdvert(advId, "show"); }

void VelmoraSDK::AdvertiseShowError(const std::string& advId) { ReportAdvert(advId, "adfail"); }

// An advId that is not in kAdvertEvents ends here without a reward, and so does a screen that is
// no longer open. The cast to a reference throws std::bad_cast for a screen that is not an
// AdvertViewer, so each screen in that table has to implement it.
void VelmoraSDK::AdvertiseReward(const std::string& advId) {
    Log::Info("显示双倍：：：{0}", advId);
    if (!ReportAdvert(advId, "reward")) return;
    if (const Handle<UIPanel> screen = PanelManager::inst().GetPanel(advId))
        dynamic_cast<AdvertViewer&>(*screen).OnAdvertReward();
}

void VelmoraSDK::FromAndroid(const AndroidArguments& args) {
    std::string text;
    // Joins the arguments with commas: "a" and "b" become "a, b".
    for (const std::string& argument : args) text += (text.empty() ? "" : ", ") + argument;
    Log::Info("this is from Android:{0}", text);
}

// The event name is the screen's prefix and the outcome: PanelGift with "show" sends
// "iaa_gift_show". For an unknown advId nothing is sent and the result is false.
bool VelmoraSDK::ReportAdvert(const std::string& advId, const char* outcome) {
    const auto advert = kAdvertEvents.find(advId);
    if (advert == kAdvertEvents.end()) return false;
    afEvent(advert->second + outcome);
    return true;
}
