// The account and channel of the last successful login, kept in the preferences; empty when never stored.
#pragma once

#include <string>

#include "platform/storage/Preferences.h"

struct LocalData {
    static std::string Account() { return Preferences::inst().GetString("Account"); }
    static void SetAccount(const std::string& account) { Preferences::inst().SetString("Account", account); }

    static std::string channel() { return Preferences::inst().GetString("channel"); }
    static void SetChannel(const std::string& channel) { Preferences::inst().SetString("channel", channel); }
};
