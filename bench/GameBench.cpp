// The whole game: how long it takes to launch and to open a screen, what it draws and how much memory it holds.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench/Display.h"
#include "framework/resources/ResourceManager.h"
#include "game/core/GameStateManager.h"
#include "game/core/shell/GameClient.h"
#include "platform/storage/Application.h"
#include "server/core/LocalServer.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScreenClasses.h"

namespace {

constexpr double kMegabyte = 1024 * 1024;

// A player at the hub of the real client and server.
class SignedIn : public GameTest {
public:
    SignedIn() { SignInWith({.gold = 5000}); }
    // Screens that want parameters complain when they are opened without.
    ~SignedIn() override { log.Clear(); }

    using GameTest::WaitForState;

private:
    void TestBody() override {}
};

// From a ready GL context to the first drawn frame, the local server included.
void LaunchToTheLoginScreen(benchmark::State& state) {
    for (auto _ : state) {
        const TempFolder data;
        Display display;
        std::optional<LocalServer> server;
        std::optional<GameClient> client;
        const double seconds = Timed<std::ratio<1>>([&] {
            Application::Configure({.dataFolder = data.path()});
            server.emplace(LocalServer::Options{.dataDir = data.path()});
            client.emplace(LaunchSettings{.loginServer = server->loginAddress(), .enableLog = false});
            Display::Prepare(Player::kFrame);
            display.Draw();
        });
        state.SetIterationTime(seconds);
    }
    Application::Configure({});
}
BENCHMARK(LaunchToTheLoginScreen)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// Opens every screen without parameters, so one that needs some counts with its template alone. Cold
// is after an unload and up to the drawn frame; warm is the next opening, up to the draw list.
void SlowestScreenToOpen(benchmark::State& state) {
    Display display;
    SignedIn game;
    std::map<std::string, double> cold, warm;
    int drawCalls = 0;
    const auto open = [&](const std::string& screen, std::map<std::string, double>& best, bool draws) {
        PanelManager::inst().ClosePanel(screen);
        Display::Prepare(Player::kFrame);
        const double took = Timed<std::milli>([&] {
            PanelManager::inst().OpenPanel(screen);
            Display::Prepare(Player::kFrame);
            if (draws) display.Draw();
        });
        best[screen] = best.contains(screen) ? std::min(best[screen], took) : took;
    };
    for (auto _ : state) {
        for (const std::string& screen : ScreenClasses()) {
            PanelManager::inst().CloseAll();
            ResourceManager::inst().UnlockAssets();
            open(screen, cold, true);
            drawCalls = std::max(drawCalls, display.drawCalls());
            open(screen, warm, false);
        }
    }
    const auto slowest = [](const auto& times) {
        return *std::ranges::max_element(times, {}, [](const auto& entry) { return entry.second; });
    };
    state.counters["cold_ms"] = slowest(cold).second;
    state.counters["warm_ms"] = slowest(warm).second;
    state.counters["most_draw_calls"] = drawCalls;
    state.SetLabel("cold " + slowest(cold).first + ", warm " + slowest(warm).first);
}
BENCHMARK(SlowestScreenToOpen)->Iterations(3)->Unit(benchmark::kMillisecond);

// The heap beyond that of an empty window. The software renderer keeps textures there, so they are counted.
void MemoryOver200ChangesOfState(benchmark::State& state) {
    const auto heap = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / kMegabyte; };
    Display display;
    display.Draw();
    const double empty = heap();
    SignedIn game;
    std::vector<double> atTheHub;
    for (auto _ : state) {
        for (const char* next : {GameState::BattleTest, GameState::Main}) {
            GameStateManager::inst().EnterState(next);
            game.WaitForState(next);
            Display::Prepare(Player::kFrame);
            display.Draw();
        }
        atTheHub.push_back(heap() - empty);
    }
    state.counters["after_10_MB"] = atTheHub.at(4);
    state.counters["after_200_MB"] = atTheHub.back();
}
BENCHMARK(MemoryOver200ChangesOfState)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
