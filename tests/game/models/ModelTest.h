// The fixture of the models' tests: connected but still on the login screen, with the test in the server's place.
#pragma once

#include "game/core/ModelSystem.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/Text.h"
#include "tests/support/GameTest.h"
#include "tests/support/ShippedTables.h"

class ModelTest : public GameTest {
protected:
    void SetUp() override {
        EnterAccount();
        PauseServer();
        seen = {};
    }

    void SetAccount(const std::string& fields) { Push<player::S2CPlayerInfo>("info { " + fields + " }"); }

    // What `act` did, in one line: `sound gold, C2SBuyGold { gold: 25 }, toast Exchanged`.
    std::string Outcome(const std::function<void()>& act) {
        seen = {};
        act();
        std::vector<std::string> parts;
        if (Heard("gold")) parts.push_back("sound gold");
        for (const auto& request : seen.sent.messages) {
            const std::string fields = request->ShortDebugString();
            parts.push_back(request->GetDescriptor()->name() + (fields.empty() ? "" : " { " + fields + " }"));
        }
        for (const auto& toast : seen.toasts) parts.push_back("toast " + toast);
        for (const auto& event : seen.afEvents) parts.push_back((ReportedToBoth(event) ? "both " : "af ") + event);

        std::string line;
        for (const auto& part : parts) line += (line.empty() ? "" : ", ") + part;
        return line;
    }
    static std::string Toast(int textId) { return "toast " + Text::Get(textId); }

    // Notes each raise of the event in `raised`.
    template <class... Arguments>
    void Note(Event<Arguments...>& event, std::string name) {
        event.Subscribe(&listener, [this, name] { raised.push_back(name); });
    }

    // Noon of that local date.
    static int64_t At(int year, int month, int day) {
        std::tm date{.tm_hour = 12, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900, .tm_isdst = -1};
        return std::mktime(&date);
    }
    static void SetClock(int64_t time) { ModelSystem::inst().serverTime = time; }

    template <class List, class Key>
    static std::vector<int> Keys(const List& list, Key key) {
        std::vector<int> keys;
        for (const auto& entry : list) keys.push_back(std::invoke(key, entry));
        return keys;
    }

    Object listener;
    std::vector<std::string> raised;
};

#define EXPECT_DOES(call, outcome) EXPECT_EQ(Outcome([&] { call; }), outcome)
