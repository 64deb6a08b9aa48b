// The fixture of tests that play the whole game: the real client against the local server, on a data folder of its own.
//
//     TEST_F(Village, UpgradingABuildingSpendsItsPrice) {
//         SignInWith({.gold = 500});
//         Click("PanelBuildingUpgrade/btnUpgrade");
//         WaitUntil([&] { return TextOf("PanelMain/textGold") == "300"; });
//     }
//
// Time is stepped, and the network comes to rest before each frame: what one frame sends, the next one sees answered.
// An error line in the log fails the test unless it is taken: log.Take("...").
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "framework/ui/UIPanel.h"
#include "protocol/MakeMessage.h"
#include "server/core/Economy.h"
#include "tests/support/ServerTest.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiTest.h"

class GameClient;
namespace Server {
class LocalServer;
}

class GameTest : public UiTest {
public:
    void Step(float seconds = kFrame) override;

protected:
    // Read when the game is launched.
    struct Options {
        std::string language = "en";
        bool mobile = false;
        bool tutorial = false;
        bool gm = false;
        bool testBench = false;
        std::string loginServer;  // another login server than the local one; its answers are not waited for
    };

    // What is left out stays as a new account has it.
    struct Belongings {
        std::optional<int> gold, diamond, revivePotions, arenaTickets, mercenaryCoins;
        std::vector<int> heroes;      // granted on top
        std::string name = "Aldric";  // unless one was chosen before; empty leaves the choice to the player
    };

    // What the game has done since the test began, or since `seen = {}`.
    struct Seen {
        std::vector<std::string> toasts;
        std::vector<std::string> sounds;                 // and music, by name
        std::vector<std::string> afEvents, umengEvents;  // the name, and after a space the parameters, if any
        Answers sent;                                    // seen.sent.Last<player::C2SBuyGold>().gold()
    };

    GameTest();
    ~GameTest() override;

    // ---- Getting in. Each launches the game if need be.

    // To the login screen.
    void Launch();
    // To the begin button.
    void EnterAccount();
    // On through the begin button and the loading screen.
    void SignIn() { SignInWith({}); }
    void SignInWith(const Belongings& belongings);
    // Stops the client and the server, starts both on the same data and signs in again.
    void Restart();
    void Quit();

    // Steps until that game state has been entered and its loading screen has gone.
    void WaitForState(const std::string& state);
    // A new slot of the battle test bench holds fighters with id 0, which no monster or hero row holds: the tables
    // report them whenever the bench shows them.
    int TakeTheBenchsEmptyFighters() {
        return log.Take("find error MonsterConfig0") + log.Take("find error HeroConfig0");
    }
    // Opens a screen without walking there.
    void Open(const std::string& screen, const Params& param = {});
    static bool IsOpen(std::string_view screen) { return PanelManager::inst().IsOpen(screen); }

    // ---- The server's side.

    // Changes the account in a transaction, before or after sign-in. What it sends has been handled on return.
    void Arrange(const Server::Features::Hook& change);
    void SetBalance(Server::Currency currency, int amount);
    template <class Section>
    Section Stored() {
        Section section;
        Transact([&](Server::Session& session) { section = session.Read<Section>(); });
        return section;
    }
    // The server's clock begins at a local noon and runs with the frames; this moves it and the client's on at once.
    void PassServerTime(int64_t seconds);
    int64_t serverTime() const;
    // The next frame finds the connection lost.
    void CutConnection();
    Server::LocalServer& server();

    // ---- Playing the server by hand.

    // The client has handled the message on return: Push<mail::S2CSendMail>("mails { title: 'Hello' }").
    void Push(const Message& message);
    template <class T>
    void Push(const std::string& fields = {}) {
        Push(Make<T>(fields));
    }
    // Requests stay unanswered, for the test to answer with Push, until the server is resumed and serves them all.
    void PauseServer() { _serverPaused = true; }
    void ResumeServer() { _serverPaused = false; }

    // ---- What was seen.

    bool SawToast(int textId) const;
    bool Heard(const std::string& sound) const;
    bool ReportedToBoth(const std::string& event) const;

    Options options;
    std::string account = "tester";
    Seen seen;
    const TempFolder dataFolder;

private:
    class Activity;

    void Transact(const Server::Features::Hook& work);
    void Give(const Belongings& belongings);
    void Watch();
    void SettleLogin();
    void SettleConnection();
    bool ConnectionIsAtRest();

    std::unique_ptr<Server::LocalServer> _server;
    std::unique_ptr<GameClient> _client;
    bool _serverPaused = false;
    double _serverClock;
    // The server's counts when the client's present connection began.
    uint64_t _servedBefore = 0, _answeredBefore = 0;
    Object _watcher;
};
