// The game as players start it: how long the program takes to load, and the share of one core that the whole process
// takes when it is left alone at its login screen, with its local server, its frame cap and its idle frames.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

using namespace std::chrono_literals;

// Long enough for the login screen to have come and settled.
constexpr auto kSettling = 3s;
constexpr auto kWatched = 10s;

// User and system time of the process and all its threads so far; nullopt once it has gone.
std::optional<double> ProcessorSeconds(pid_t process) {
    std::ifstream file("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    if (!std::getline(file, line) || line.rfind(')') == std::string::npos) return std::nullopt;
    // After the name in brackets: state is field 3, user time 14 and system time 15.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    double user = 0, system = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number == 3 && field == "Z") return std::nullopt;
        if (number == 14) user = std::stod(field);
        if (number == 15) system = std::stod(field);
    }
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void Stop(pid_t process) {
    kill(process, SIGTERM);
    for (int tries = 0; tries < 50; ++tries) {
        if (waitpid(process, nullptr, WNOHANG) == process) return;
        std::this_thread::sleep_for(100ms);
    }
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
}

// Without copying this process first, which a fork of a process this large would spend most of the time on.
pid_t Start(const std::filesystem::path& program, std::vector<std::string> arguments, bool silent) {
    arguments.insert(arguments.begin(), program.string());
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (silent) posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t process = 0;
    const int failed = posix_spawn(&process, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) throw std::runtime_error("cannot start " + program.string());
    return process;
}

std::filesystem::path Game() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "velmora"; }

// What comes before the game's own launch: loading the program and its libraries, and their static data, up to the
// parsing of the command line, after which --version leaves.
void ProcessStart(benchmark::State& state) {
    const std::filesystem::path game = Game();
    for (auto _ : state) {
        const pid_t process = Start(game, {"--version"}, true);
        int status = 0;
        waitpid(process, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return state.SkipWithError("velmora --version failed");
    }
}
BENCHMARK(ProcessStart)->Unit(benchmark::kMillisecond)->UseRealTime();

void IdleLoginScreen(benchmark::State& state) {
    const std::filesystem::path game = Game();
    double share = 0;
    for (auto _ : state) {
        const TempFolder data;
        const pid_t process = Start(game, {"--data-dir", data.path().string(), "--quiet"}, false);
        std::this_thread::sleep_for(kSettling);
        const auto before = ProcessorSeconds(process);
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(kWatched);
        const auto after = ProcessorSeconds(process);
        const std::chrono::duration<double> watched = std::chrono::steady_clock::now() - start;
        Stop(process);
        if (!before || !after) return state.SkipWithError(("the game did not stay up: " + game.string()).c_str());
        share = std::max(share, (*after - *before) / watched.count());
        state.SetIterationTime(watched.count());
    }
    state.counters["core_percent"] = share * 100;
}
BENCHMARK(IdleLoginScreen)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
