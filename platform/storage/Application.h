// Facts about this run of the program: where its files are and what kind of device it is on.
#pragma once

#include <filesystem>
#include <string>

namespace Application {

struct Settings {
    std::filesystem::path dataFolder;   // writable; empty: nothing is stored
    std::filesystem::path assetFolder;  // read-only, holds "BundleAssets"; empty: the program's folder
    bool isMobile = false;
};

// Also reads Preferences::inst() afresh from "prefs.json" in the data folder. Configure({}) is the state at launch.
void Configure(Settings settings);

const std::filesystem::path& dataFolder();
std::filesystem::path assetFolder();
bool isMobile();
// Such as "1.0.0".
std::string version();

std::filesystem::path ProgramFolder();
// The user's XDG data folder, such as ~/.local/share; empty when the user has no home.
std::filesystem::path UserDataFolder();

}  // namespace Application
