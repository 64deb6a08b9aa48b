// The whole game: how long it takes to launch and to open a screen, what it draws and how much memory it holds.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "bench/Allocations.h"
#include "bench/Display.h"
#include "framework/resources/ResourceManager.h"
#include "game/core/GameStateManager.h"
#include "game/core/shell/GameClient.h"
#include "platform/graphics/Texture.h"
#include "platform/storage/Application.h"
#include "server/core/LocalServer.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScreenClasses.h"

namespace {

constexpr double kMegabyte = 1024 * 1024;

// All that the process has in memory, the driver, the code and the mapped files included.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    size_t size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

// A player at the hub of the real client and server.
class SignedIn : public GameTest {
public:
    SignedIn() { SignInWith({.gold = 5000}); }
    // Screens that want parameters complain when they are opened without.
    ~SignedIn() override { log.Clear(); }

    using GameTest::TakeTheBenchsEmptyFighters;
    using GameTest::WaitForState;
    // Forgets what the harness has recorded of the game so far, which would otherwise grow with it. False when the log
    // held an error.
    bool Forget() {
        const bool clean = log.Errors().empty();
        seen = {};
        log.Clear();
        return clean;
    }

private:
    void TestBody() override {}
};

// From a ready GL context to the first drawn frame, with the login screen open, the local server included. The
// window, with its context, comes before and is timed apart.
void LaunchToTheLoginScreen(benchmark::State& state) {
    double window = 0;
    for (auto _ : state) {
        const TempFolder data;
        std::optional<Display> display;
        window += Timed<std::milli>([&] { display.emplace(); });
        std::optional<LocalServer> server;
        std::optional<GameClient> client;
        const double seconds = Timed<std::ratio<1>>([&] {
            Application::Configure({.dataFolder = data.path()});
            server.emplace(LocalServer::Options{.dataDir = data.path()});
            client.emplace(LaunchSettings{.loginServer = server->loginAddress(), .enableLog = false});
            Display::Prepare(Player::kFrame);
            display->Draw();
        });
        state.SetIterationTime(seconds);
        if (!PanelManager::inst().IsOpen("PanelLogin")) state.SkipWithError("the first frame is not the login screen");
    }
    state.counters["window_ms"] = benchmark::Counter(window, benchmark::Counter::kAvgIterations);
    Application::Configure({});
}
BENCHMARK(LaunchToTheLoginScreen)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// Opens every screen without parameters, so one that needs some counts with its template alone. Cold is after an
// unload and up to the drawn frame; warm is the next opening, up to the draw list and then up to the drawn frame. Each
// screen counts with its best time, and the list of them all follows.
void SlowestScreenToOpen(benchmark::State& state) {
    Display display;
    SignedIn game;
    struct Times {
        double cold = INFINITY, warm = INFINITY, warmDrawn = INFINITY;
    };
    std::map<std::string, Times> times;
    int drawCalls = 0;
    const auto open = [&](const std::string& screen, double& best, bool draws) {
        PanelManager::inst().ClosePanel(screen);
        Display::Prepare(Player::kFrame);
        const double took = Timed<std::milli>([&] {
            PanelManager::inst().OpenPanel(screen);
            Display::Prepare(Player::kFrame);
            if (draws) display.Draw();
        });
        best = std::min(best, took);
    };
    for (auto _ : state) {
        for (const std::string& screen : ScreenClasses()) {
            PanelManager::inst().CloseAll();
            ResourceManager::inst().UnlockAssets();
            Times& screenTimes = times[screen];
            open(screen, screenTimes.cold, true);
            drawCalls = std::max(drawCalls, display.drawCalls());
            open(screen, screenTimes.warm, false);
            open(screen, screenTimes.warmDrawn, true);
        }
    }
    const auto slowest = [&](double Times::*time) {
        return *std::ranges::max_element(times, {}, [&](const auto& entry) { return entry.second.*time; });
    };
    state.counters["cold_ms"] = slowest(&Times::cold).second.cold;
    state.counters["warm_ms"] = slowest(&Times::warm).second.warm;
    state.counters["warm_drawn_ms"] = slowest(&Times::warmDrawn).second.warmDrawn;
    state.counters["most_draw_calls"] = drawCalls;
    state.SetLabel("cold " + slowest(&Times::cold).first + ", warm " + slowest(&Times::warm).first + ", warm drawn " +
                   slowest(&Times::warmDrawn).first);

    std::vector<std::pair<std::string, Times>> byCold(times.begin(), times.end());
    std::ranges::sort(byCold, std::greater{}, [](const auto& entry) { return entry.second.cold; });
    std::printf("%-32s %8s %8s %11s\n", "Screen (ms)", "cold", "warm", "warm drawn");
    for (const auto& [screen, screenTimes] : byCold)
        std::printf("%-32s %8.2f %8.2f %11.2f\n", screen.c_str(), screenTimes.cold, screenTimes.warm,
                    screenTimes.warmDrawn);
}
BENCHMARK(SlowestScreenToOpen)->Iterations(3)->Unit(benchmark::kMillisecond);

// The game's own memory: the whole heap, less what the GL driver holds, plus the pixels of the textures on the device.
// The driver keeps its copy of them in that heap when it draws in software, so they are counted once either way.
// Sampled after each change of state, and at the hub after 10 and after 200 of them.
void MemoryOver200ChangesOfState(benchmark::State& state) {
    const auto driver = [] { return static_cast<double>(LateCodeHeapBytes()) / kMegabyte; };
    const auto textures = [] { return static_cast<double>(Texture::deviceBytes()) / kMegabyte; };
    const auto own = [&] { return static_cast<double>(HeapBytes()) / kMegabyte - driver() + textures(); };
    Display display;
    SignedIn game;
    std::vector<double> atTheHub;
    double most = 0;
    for (auto _ : state) {
        for (const char* next : {GameState::Adventure, GameState::Main, GameState::BattleTest, GameState::Main}) {
            GameStateManager::inst().EnterState(next);
            game.WaitForState(next);
            Display::Prepare(Player::kFrame);
            display.Draw();
            // The bench's fresh slot shows two fighters of id 0, whose missing rows it reports.
            if (next == GameState::BattleTest) game.TakeTheBenchsEmptyFighters();
            if (!game.Forget()) return state.SkipWithError(("an error line in the state " + std::string(next)).c_str());
            most = std::max(most, own());
            if (next == GameState::Main) atTheHub.push_back(own());
        }
    }
    if (atTheHub.size() != 100) return state.SkipWithError("the tour is not 200 changes long");
    state.counters["after_10_MB"] = atTheHub.at(4);
    state.counters["after_200_MB"] = atTheHub.back();
    state.counters["growth_KB"] = (atTheHub.back() - atTheHub.at(4)) * 1024;
    state.counters["most_MB"] = most;
    state.counters["textures_MB"] = textures();
    state.counters["driver_MB"] = driver();
    state.counters["resident_MB"] = ResidentMegabytes();
    std::string late;
    for (const std::string& library : LateLibraries())
        late += (late.empty() ? "" : " ") + std::filesystem::path(library).filename().string();
    state.SetLabel("driver: " + late);
}
BENCHMARK(MemoryOver200ChangesOfState)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
