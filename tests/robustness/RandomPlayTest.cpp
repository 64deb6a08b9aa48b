// A player who clicks and drags at random whatever is within reach, in every game state, while the connection is cut
// now and then. Nothing may crash, nothing may be logged as an error but the loss itself, and the player must always
// find a way back to the hub.
#include <deque>
#include <random>

#include "framework/ui/UIPanel.h"
#include "game/core/GameStateManager.h"
#include "game/core/NetworkManager.h"
#include "game/ui/common/guide/UIGuideSpotlight.h"
#include "platform/scene/Scene.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/InputField.h"
#include "protocol/adventure.pb.h"
#include "server/core/Calendar.h"
#include "server/core/LocalServer.h"
#include "tests/support/GameTest.h"

namespace {

constexpr int kMoves = 600;
constexpr int kMovesBetweenWaysOut = 40;
constexpr int kMovesToLeave = 30;
constexpr int kRemembered = 24;
constexpr int kFewestVisited = 25;

// The only error lines that losing the connection may cause.
const std::vector<std::string> kLinesOfACut = {"net error"};
// What the game logs when the server refuses a cell's option, as it refuses one asked for again before the first
// answer came (a double click, a slow server) once the first has taken the cell away.
constexpr std::string_view kOptionRefused = "adventure option error";

// The controls that close a screen, confirm a popup or lead on from a result, by their names in the templates.
const std::set<std::string> kWaysOut = {"btnClose",  "btnDismiss",  "veil",    "back",
                                        "btnSure",   "btnConfirm",  "btnPickUp", "Button_Sure", "btnBegin"};
// Ends the program, which a player who wants to play on does not click.
const std::set<std::string> kLeftAlone = {"btnExit"};

struct Seed {
    unsigned number;
    bool tutorial = false, mobile = false;
    const char* language = "en";
    Vec2 window = Scene::kReferenceSize;
};

void PrintTo(const Seed& seed, std::ostream* out) { *out << seed.number; }

class RandomPlay : public GameTest, public testing::WithParamInterface<Seed> {
protected:
    std::set<std::string> visited;  // the screens and the game states

    RandomPlay() : _random(GetParam().number) {
        options.tutorial = GetParam().tutorial;
        options.mobile = GetParam().mobile;
        options.language = GetParam().language;
        Scene::inst().SetScreenSize(GetParam().window);
    }

    void SignInRich() {
        SignInWith({.gold = 200'000,
                    .diamond = 20'000,
                    .revivePotions = 20,
                    .arenaTickets = 20,
                    .mercenaryCoins = 5'000,
                    .name = GetParam().tutorial ? "" : "Aldric"});
    }

    // ---- The moves.

    void PlayAtRandom() {
        for (const auto& panel : PanelManager::inst().livePanels()) visited.insert(panel->node().name());
        visited.insert(GameStateManager::inst().currentState());
        const auto reachable = Reachable();
        // Out of a hundred: cuts, waits, a new day, a slow server, clicks anywhere, and then on a control: drags,
        // double clicks, typing and clicks.
        const int roll = Roll(100);
        if (roll < 4 && NetworkManager::inst().connected()) return CutAtRandom();
        if (roll < 10) {
            Note("wait");
            return Wait(0.5f + Roll(8) * 0.5f);
        }
        if (roll < 11) {
            Note("sit up past midnight");
            return PassServerTime(Server::kDay / 4);
        }
        if (roll < 13 && server().traffic().connections == 1) return SlowServer();
        if (roll < 18 || reachable.empty()) return ClickAnywhere();
        const Player::Reachable& chosen = Unfamiliar(reachable);
        const std::string name = chosen.node->path();
        ++_tried[name];
        if (roll < 30) {
            const Vec2 to = Roll(2) == 0 ? RandomPoint() : reachable[Roll(static_cast<int>(reachable.size()))].point;
            Note("drag " + name);
            DragAt(chosen.point, to);
        } else if (roll < 33) {
            Note("click twice within a frame " + name);
            for (int click = 0; click < 2; ++click) {
                Scene::inst().HandleInput(Input::PointerDown{chosen.point});
                Scene::inst().HandleInput(Input::PointerUp{chosen.point});
            }
            Step();
        } else if (roll < 36 && chosen.node->Get<InputField>()) {
            Note("type into " + name);
            Type(*chosen.node, RandomName());
        } else {
            Note("click " + name);
            ClickAt(chosen.point);
        }
    }

    // The ways into a run and into its fights are long for a player who clicks at random; this one sometimes knows
    // them.
    void GoOn() {
        using Way = std::vector<const char*>;
        const Way way = IsAtTheHub() ? Way{"PanelMain/btnAdventure", "PanelAdventure/btnGo", "PanelHeroInfo/btnGo"}
                        : GameStateManager::inst().IsInState("Adventure") && IsAtABase()
                            ? Way{"PanelAdventureMain/cell/toggle", "PanelAdventureMain/cell/optionList/option"}
                            : Way{};
        if (!way.empty()) Note(Format("go on by {0}", way.front()));
        for (const char* control : way) {
            Wait(0.3f);
            if (!CanReach(control)) return;
            Click(control);
        }
    }

    // Answers that come late, after the player has gone on clicking.
    void SlowServer() {
        Note("the server is slow");
        PauseServer();
        for (int move = Roll(3); move >= 0; --move) Roll(2) == 0 ? ClickAnywhere() : Wait(0.2f * Roll(10));
        ResumeServer();
        Step();
    }

    void ClickAnywhere() {
        const Vec2 point = RandomPoint();
        Note(Format("click at {0},{1}", int(point.x), int(point.y)));
        ClickAt(point);
    }

    // Sometimes with a request on its way, which the server then never sees. That needs a connection that the server
    // has taken up before it stops listening.
    void CutAtRandom() {
        const bool midRequest = Roll(2) == 0 && server().traffic().connections == 1;
        if (midRequest) {
            PauseServer();
            ClickAnywhere();
        }
        Note(midRequest ? "cut with a request on its way" : "cut");
        CutConnection();
        ResumeServer();
        Step();
        ++_cuts;
    }

    // ---- What is checked after every move.

    void ExpectNoErrors() {
        if (_cuts > 0)
            for (const std::string& line : kLinesOfACut) log.Take(line);
        _cuts = 0;
        // A refusal may come with the next move's frames.
        std::set<int> asked;
        int askedAgain = 0;
        for (const auto& request : seen.sent.All<adventure::C2SDoOption>())
            if (!asked.insert(request.guid()).second) ++askedAgain;
        seen.sent = {};
        if (log.Count(kOptionRefused) <= askedAgain + _optionsAskedAgain) log.Take(kOptionRefused);
        _optionsAskedAgain = askedAgain;
        for (const std::string& line : log.Errors()) ADD_FAILURE() << line << History();
        log.Clear();
    }

    // From wherever the player is, closing, confirming and waiting lead to the base of the present state: the hub,
    // the map of a run, the battle or the login screen. In the tutorial, the guide leads on instead.
    void ExpectAWayOut() {
        for (int move = 0; move < kMovesToLeave; ++move) {
            if (IsAtABase()) return;
            LeaveTopScreen();
            ExpectNoErrors();
        }
        if (!IsAtABase()) ADD_FAILURE() << "no way out of " << OpenScreens() << History();
    }

    // And from there on to the hub, by leaving the run or the battle. The tutorial's way, which the guide shows, is
    // long: its own tests follow it to the end.
    void ExpectTheWayHome() {
        for (int move = 0; move < 4 * kMovesToLeave && !HasFailure(); ++move) {
            if (IsAtTheHub() || GuideLeadsOn()) return;
            const char* setting = IsOpen("PanelBattle") ? "PanelBattle/btnSetting" : "PanelAdventureMain/btnSetting";
            if (IsAtABase() && !IsOpen("PanelGameSetting") && !IsOpen("PanelLogin") && CanReach(setting)) {
                Note("open the settings");
                Click(setting);
            }
            for (const char* leave : {"PanelGameSetting/btnLeave", "PanelGameSetting/btnSuicide"}) {
                if (!CanReach(leave)) continue;
                Note(std::string("click ") + leave);
                Click(leave);
            }
            if (!IsAtTheHub()) LeaveTopScreen();
            ExpectNoErrors();
        }
        if (!IsAtTheHub() && !GuideLeadsOn()) ADD_FAILURE() << "no way home from " << OpenScreens() << History();
    }

    bool IsAtABase() {
        if (IsOpen("PanelLoading") || IsOpen("PanelReconnect") || IsOpen("PanelNetHoldOn")) return false;
        if (GuideLeadsOn()) return true;
        const std::string state = GameStateManager::inst().currentState();
        if (state == "Login") return CanReach("PanelLogin/btnBegin") || CanReach("PanelLogin/_btnLogin");
        if (state == "Main") return CanReach("PanelMain/btnSetting");
        if (state == "Adventure") return CanReach("PanelAdventureMain/btnSetting");
        if (state == "Battle") return CanReach("PanelBattle/btnSetting");
        return false;
    }

    bool IsAtTheHub() { return GameStateManager::inst().IsInState("Main") && IsAtABase() && !GuideLeadsOn(); }

    // The tutorial's overlay shows a button that goes on, or a lit hole that the pointer can reach.
    static bool GuideLeadsOn() {
        if (!IsOpen("PanelGuide")) return false;
        if (CanReach("PanelGuide/Button_Sure")) return true;
        for (auto* spotlight : Scene::inst().root().GetAllInChildren<UIGuideSpotlight>())
            if (spotlight->activeAndEnabled() && spotlight->lit() && CanReach(spotlight->node())) return true;
        return false;
    }

    // Clicks the way out of the front screen that has one, else waits for what goes by itself.
    void LeaveTopScreen() {
        if (IsOpen("PanelLogin") && CanReach("PanelLogin/_btnLogin")) {
            Note("sign in");
            Type("PanelLogin/_inputLogin", account);
            return Click("PanelLogin/_btnLogin");
        }
        const auto reachable = Reachable();
        const Player::Reachable* front = nullptr;
        int frontOrder = -1;
        for (const auto& option : reachable) {
            const Node* list = option.node->Get<ComboBox>() ? option.node->Find("comboList") : nullptr;
            if (!kWaysOut.contains(option.node->name()) && !(list && list->activeInHierarchy())) continue;
            const auto* panel = option.node->GetInParents<UIPanel>();
            const int order = panel ? panel->order() : 0;
            if (order >= frontOrder) front = &option, frontOrder = order;
        }
        if (!front) {
            Note("wait for the screen to go");
            return Wait(1);
        }
        Note("leave by " + front->node->path());
        ClickAt(front->point);
    }

    // ---- Help.

    std::vector<Player::Reachable> Reachable() {
        auto reachable = ReachableHandlers();
        std::erase_if(reachable, [](const Player::Reachable& option) {
            return kLeftAlone.contains(option.node->name());
        });
        return reachable;
    }

    // Each control is the likelier the less it has been tried, so that play goes further than the first screens.
    const Player::Reachable& Unfamiliar(const std::vector<Player::Reachable>& reachable) {
        std::vector<double> weights;
        for (const auto& option : reachable) weights.push_back(1.0 / (1 + _tried[option.node->path()]));
        return reachable[std::discrete_distribution<size_t>(weights.begin(), weights.end())(_random)];
    }

    int Roll(int sides) { return std::uniform_int_distribution<int>(0, sides - 1)(_random); }

    Vec2 RandomPoint() {
        const Vec2 size = Scene::inst().screenSize();
        return {static_cast<float>(Roll(static_cast<int>(size.x))), static_cast<float>(Roll(static_cast<int>(size.y)))};
    }

    std::string RandomName() {
        static const std::vector<std::string> names = {"", "Brann", "x", "名字很长的玩家", std::string(40, 'w'), "Aldric"};
        return names[Roll(static_cast<int>(names.size()))];
    }

    // Before the move is made, so that a failure names the move that caused it.
    void Note(const std::string& move) {
        if (!_history.empty()) {
            std::string& last = _history.back();
            const std::string bare = last.substr(0, last.find(" x"));
            if (bare == move) {
                const int times = last.size() > bare.size() ? std::stoi(last.substr(bare.size() + 2)) : 1;
                last = bare + " x" + std::to_string(times + 1);
                return;
            }
        }
        _history.push_back(move);
        if (_history.size() > kRemembered) _history.pop_front();
    }

    std::string History() const {
        std::string lines = "\nthe last moves:";
        for (const std::string& move : _history) lines += "\n  " + move;
        lines += "\n" + OpenScreens() + "\nwithin reach:";
        for (const auto& option : ReachableHandlers()) lines += " " + option.node->path();
        return lines;
    }

    static std::string OpenScreens() {
        std::string names = "the screens:";
        for (const auto& panel : PanelManager::inst().livePanels()) names += " " + panel->node().name();
        return names + " in the state " + GameStateManager::inst().currentState();
    }

private:
    std::mt19937 _random;
    std::deque<std::string> _history;
    int _cuts = 0;
    int _optionsAskedAgain = 0;  // in the last move
    std::map<std::string, int> _tried;
};

TEST_P(RandomPlay, NeitherBreaksTheGameNorLeavesAScreenWithoutAWayOut) {
    SignInRich();
    try {
        for (int move = 1; move <= kMoves && !HasFailure(); ++move) {
            PlayAtRandom();
            ExpectNoErrors();
            if (move % kMovesBetweenWaysOut != 0) continue;
            ExpectAWayOut();
            if (Roll(2) == 0) GoOn();
        }
        if (!HasFailure()) ExpectTheWayHome();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what() << History();
    }
    // A player who stays on a few screens proves little.
    std::string opened;
    for (const auto& name : visited) opened += " " + name;
    RecordProperty("visited", opened);
    EXPECT_GE(std::ssize(visited), kFewestVisited) << "only" << opened;
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay,
                         testing::Values(Seed{.number = 1, .tutorial = true}, Seed{.number = 2},
                                         Seed{.number = 3, .mobile = true, .window = {2520, 1080}},
                                         Seed{.number = 4, .language = "zh"}, Seed{.number = 5, .window = {1024, 768}},
                                         Seed{.number = 6, .tutorial = true, .mobile = true}),
                         testing::PrintToStringParamName());

}  // namespace
