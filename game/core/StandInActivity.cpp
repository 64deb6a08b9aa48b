/*
 * Logs each call with its arguments and sends replies through VelmoraSDK::Receive, the same way in
 * that the real platform uses.
 */
#include "game/core/StandInActivity.h"

#include "game/core/VelmoraSDK.h"

namespace {

// A real platform never answers inside the call.
void AnswerLater(const std::string& methodName, const AndroidArguments& args) {
    // Captured by value, since the caller's name and arguments may be gone when the timer fires.
    VelmoraSDK::inst().After(0, [methodName, args] { VelmoraSDK::inst().Receive(methodName, args); });
}

}  // namespace

std::any StandInActivity::Call(const std::string& methodName, const AndroidArguments& args) {
    std::string line = "activity: " + methodName;
    for (const std::string& argument : args) line += " " + argument;
    Log::Info(line);

    if (methodName == "GoogleLogin" || methodName == "FaceBookLogin" || methodName == "startLogin") {
        AnswerLater("OnSDKLogin", {kUserId});
    } else if (methodName == "admobshowRewardedVideoAd") {
        // Both answers carry the advId of the request, which AdvertiseReward needs to find the
        // screen.
        AnswerLater("AdvertiseShowSuccess", args);
        AnswerLater("AdvertiseReward", args);
    }
    return {};
}
