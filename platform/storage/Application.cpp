/*
 * Holds the settings of this run and derives paths from the environment and the running
 * executable. Configure replaces the settings first and then reloads the preferences from the new
 * data folder.
 */
#include "platform/storage/Application.h"

#include <cstdlib>

#include "platform/storage/Preferences.h"

namespace fs = std::filesystem;

namespace {

Application::Settings current;

fs::path FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // The XDG rules say that relative paths are to be ignored.
    return value && fs::path(value).is_absolute() ? value : "";
}

}  // namespace

void Application::Configure(Settings settings) {
    current = std::move(settings);
    Preferences::inst() = current.dataFolder.empty() ? Preferences() : Preferences(current.dataFolder / "prefs.json");
}

const fs::path& Application::dataFolder() { return current.dataFolder; }

fs::path Application::assetFolder() { return current.assetFolder.empty() ? ProgramFolder() : current.assetFolder; }

bool Application::isMobile() { return current.isMobile; }

std::string Application::version() { return VELMORA_VERSION; }

fs::path Application::ProgramFolder() {
    std::error_code unknown;
    // On failure the link is empty, and so is its parent path.
    return fs::read_symlink("/proc/self/exe", unknown).parent_path();
}

fs::path Application::UserDataFolder() {
    if (fs::path chosen = FolderFromEnvironment("XDG_DATA_HOME"); !chosen.empty()) return chosen;
    const fs::path home = FolderFromEnvironment("HOME");
    // Joining to an empty home would give a path relative to the working directory.
    return home.empty() ? home : home / ".local/share";
}
