// velmora-server: the local server on its own, for several games on one machine.
#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>

#include "framework/core/Const.h"
#include "framework/resources/ResourceLoader.h"
#include "game/tables/Tables.h"
#include "platform/assets/TextAsset.h"
#include "platform/base/Log.h"
#include "platform/storage/Application.h"
#include "server/core/LocalServer.h"

namespace {

constexpr int kDefaultPort = 20086;
constexpr int kMaxPort = 65535;
// How long a stop signal may go unnoticed.
constexpr std::chrono::milliseconds kPatience{200};

volatile std::sig_atomic_t stopping = 0;

// A clock that starts at `start` (seconds since 1970) and runs on at the pace of the real one.
std::function<int64_t()> ClockFrom(int64_t start) {
    const auto begun = std::chrono::steady_clock::now();
    return [start, begun] {
        return start +
               std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - begun).count();
    };
}

void LoadTables() {
    ResourceLoader assets(Const::ASSET_BUNDLE_ROOT_PATH());
    if (!assets.ready()) throw std::runtime_error("no assets in " + Application::assetFolder().string());
    Tables::LoadAll(Tables::kEnglish, [&](const std::string& path) -> std::optional<std::string> {
        const auto file = assets.LoadAsset<TextAsset>(path);
        return file ? std::optional(file->text) : std::nullopt;
    });
}

void Serve(const LocalServer::Options& options) {
    if (options.dataDir.empty()) throw std::runtime_error("there is no home folder: give --data-dir");
    LoadTables();
    LocalServer server(options);
    Log::Info("listening on {0}", server.loginAddress());
    while (!stopping) server.Poll(kPatience);
}

}  // namespace

int main(int argc, char** argv) {
    LocalServer::Options options{.loginPort = kDefaultPort};
    if (const auto home = Application::UserDataFolder(); !home.empty()) options.dataDir = home / "velmora";

    CLI::App commandLine("Velmora's local server. Join it with: velmora --server 127.0.0.1:PORT");
    commandLine.add_option("--port", options.loginPort, "The login port; 0 takes a free one")
        ->check(CLI::Range(0, kMaxPort))
        ->capture_default_str();
    commandLine.add_option("--data-dir", options.dataDir, "Where the accounts are kept")->capture_default_str();
    commandLine.add_flag("!--no-tutorial", options.tutorial, "New accounts begin with the tutorial finished");
    commandLine.add_flag("--mobile", options.mobile, "Charge the prices that phones show");
    // For tests that must not meet a midnight: the time at which the server's clock starts.
    int64_t clockFrom = 0;
    commandLine.add_option("--clock-from", clockFrom)->group("");
    commandLine.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return error.what() + std::string("\n"); });
    CLI11_PARSE(commandLine, argc, argv);
    if (clockFrom > 0) options.clock = ClockFrom(clockFrom);

    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopping = 1; });
    return Guarded("velmora-server", [&] { Serve(options); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
