// Plays the phone platform where there is none: it grants every sign-in and advert, and logs the rest.
#pragma once

#include <memory>

#include "game/core/AndroidHelper.h"

class StandInActivity : public AndroidPlatform,
                        public AndroidObject,
                        public std::enable_shared_from_this<StandInActivity> {
public:
    static constexpr const char* kUserId = "1001";

    AndroidObjectPtr currentActivity() override { return shared_from_this(); }
    std::any Call(const std::string& methodName, const AndroidArguments& args) override;
};
