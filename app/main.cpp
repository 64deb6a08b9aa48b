// velmora: the game, with the local server inside it unless another server is named.
#include <CLI/CLI.hpp>
#include <iostream>

#include "framework/core/Const.h"
#include "game/core/GameManager.h"
#include "game/core/HostAndPort.h"
#include "game/core/ModelSystem.h"
#include "game/core/StandInActivity.h"
#include "game/core/shell/GameClient.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/Log.h"
#include "platform/graphics/Renderer.h"
#include "platform/http/Http.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Application.h"
#include "platform/storage/Files.h"
#include "platform/time/Time.h"
#include "platform/window/FramePacer.h"
#include "platform/window/Window.h"
#include "server/core/LocalServer.h"

namespace {

// Turns the command line into device settings and launch settings, then runs the game until its
// manager reports that it is quitting. main fills in the default data folder, parses and hands the
// result to Play, which settles the folders, starts a local server if no address was given, and
// builds window, renderer, audio and client in that order. Each pass of the loop takes input,
// polls the servers and HTTP, steps the scene and draws if something changed. A standard exception
// that leaves Play ends in main as one line on stderr and a failure code.
struct Options {
    Application::Settings device;
    LaunchSettings launch;
};

// CLI11 keeps references to the fields, so `options` must outlive the parsing. capture_default_str
// reads the field at this moment, so a default that --help is to show must be set before the call.
void DeclareOptions(CLI::App& commandLine, Options& options) {
    // CLI11 takes an empty string from a check as acceptance and a non-empty one as the error to
    // show.
    const auto checkAddress = [](const std::string& address) {
        return HostAndPort::Parse(address) ? "" : address + " is not HOST:PORT";
    };
    commandLine
        .add_option("--server", options.launch.loginServer, "The login server; without it, a local one is started")
        ->type_name("HOST:PORT")
        ->check(checkAddress);
    commandLine.add_option("--data-dir", options.device.dataFolder, "Where settings and local accounts are kept")
        ->type_name("DIR")
        ->capture_default_str();
    commandLine.add_option("--assets", options.device.assetFolder, "The bundle root; beside the program unless given")
        ->type_name("DIR");
    commandLine.add_option("--language", options.launch.language, "The language at launch")
        ->check(CLI::IsMember({"en", "zh"}));
    commandLine.add_flag("--mobile", options.device.isMobile, "Behave as on a phone, with the mouse for a finger");
    // The leading ! makes the flag store false when it is given; without it the field keeps its
    // default. --quiet works the same way.
    commandLine.add_flag("!--no-tutorial", options.launch.enableGuide, "Skip the tutorial");
    commandLine.add_flag("--gm", options.launch.enableGM, "Open the developer screen");
    commandLine.add_flag("--test-bench", options.launch.enableTestBench, "Go to the battle test bench after login");
    commandLine.add_flag("!--quiet", options.launch.enableLog, "Write no log");
    commandLine.set_version_flag("--version", "Velmora " + Application::version());
    commandLine.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return Format("velmora: {0}\n", error.what()); });
}

bool IsBundleRoot(const std::filesystem::path& folder) { return is_regular_file(folder / "BundleAssets"); }

// --assets may name the bundle root itself or the folder that holds it.
std::filesystem::path FolderAboveBundles(const std::filesystem::path& given) {
    // An empty path must pass through untouched: joined with the file name it would mean the
    // current folder, and canonical fails on an empty path.
    if (given.empty() || !IsBundleRoot(given)) return given;
    // canonical makes the path absolute and drops a trailing slash first. For "bundles/" a plain
    // parent_path would give "bundles" again, and for "." an empty path.
    return canonical(given).parent_path();
}

// Takes its own copy of the settings, since it rewrites the asset folder and then moves them into
// Application. From there on `device` is moved from, which is why the last message asks
// Application for the folder.
void PrepareFolders(Application::Settings device) {
    if (device.dataFolder.empty()) throw std::runtime_error("there is no home folder: give --data-dir");
    if (!Files::MakeFolder(device.dataFolder))
        throw std::runtime_error("cannot write to the data folder " + device.dataFolder.string());
    device.assetFolder = FolderAboveBundles(device.assetFolder);
    Application::Configure(std::move(device));
    if (!IsBundleRoot(Const::ASSET_BUNDLE_ROOT_PATH()))
        throw std::runtime_error("no assets in " + Application::assetFolder().string());
}

// Empties the event queue once a frame. A quit event also reaches the scene, and the rest of the
// frame still runs, because Play looks at quitting() between passes.
void HandleInput(Window& window) {
    while (const auto event = window.Poll()) {
        if (std::holds_alternative<Input::Quit>(*event)) GameManager::inst().Quit();
        Scene::inst().HandleInput(*event);
    }
}

void Play(Options options) {
    // Comes first, so that --quiet already holds for the steps below.
    Log::SetEnabled(options.launch.enableLog);
    PrepareFolders(options.device);

    // Declared before the window and the client, so it is destroyed after both of them.
    std::optional<LocalServer> server;
    if (options.launch.loginServer.empty()) {
        server.emplace(LocalServer::Options{.dataDir = Application::dataFolder(),
                                            .tutorial = options.launch.enableGuide,
                                            .mobile = Application::isMobile()});
        // From here on the client has an address to join, whether the server is local or named by
        // the player.
        options.launch.loginServer = server->loginAddress();
    }
    if (Application::isMobile()) options.launch.platform = std::make_shared<StandInActivity>();

    Window window({.title = "Velmora"});
    Renderer renderer;
    AudioDevice audio;
    Scene& scene = Scene::inst();
    scene.SetScreenSize(window.drawableSize());
    const GameClient client(options.launch);

    FramePacer pacer;
    // The first step covers 0 seconds, as no frame has gone by yet; later ones cover what the
    // pacer returns from its wait.
    for (float seconds = 0; !GameManager::inst().quitting(); seconds = pacer.Wait(Time::targetFrameRate)) {
        HandleInput(window);
        if (server) Guarded("local server", [&] { server->Poll(); });
        Http::Poll();
        audio.Update();
        ModelSystem::inst().AddUncountedTime(pacer.stall());
        scene.Step(seconds);
        // `continue` still runs the loop's pacer.Wait, so a frame with nothing new skips drawing
        // and swapping but keeps the pace.
        if (!scene.Paint()) continue;
        renderer.Draw(scene.drawList(), scene.screenSize());
        window.Swap();
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    // Set before DeclareOptions, which captures it as the shown default. Without a home folder it
    // stays empty, and PrepareFolders then insists on --data-dir.
    if (const auto home = Application::UserDataFolder(); !home.empty()) options.device.dataFolder = home / "velmora";

    CLI::App commandLine("Velmora, a card-battle adventure.");
    DeclareOptions(commandLine, options);
    // The macro returns from main by itself on a bad argument, --help or --version, so Play is not
    // reached then.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        Play(std::move(options));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Not through the log, which --quiet switches off.
        std::cerr << "velmora: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
