#include "game/core/LanguageLoader.h"

#include "framework/resources/ResourceManager.h"
#include "framework/ui/PanelManager.h"
#include "game/core/GameStateManager.h"
#include "game/core/ModelLogin.h"
#include "game/tables/Tables.h"

namespace {

constexpr float kReturnDelay = 0.5f;

std::optional<std::string> ReadDataFile(const std::string& path) {
    const auto asset = ResourceManager::inst().LoadAsset<TextAsset>(path);
    return asset ? std::optional(asset->text) : std::nullopt;
}

void ReturnToLogin() {
    // A lost connection may have got there first; closing the login screen then would leave nothing to see.
    if (GameStateManager::inst().IsInState(GameState::Login)) return;
    PanelManager::inst().CloseAll();
    ModelLogin::inst().ReturnLogin();
}

}  // namespace

void LanguageLoader::LoadConfig() {
    LoadTables();
    Log::Info("loaded all config in Game");
    if (GameStateManager::inst().IsInState(GameState::Main)) After(kReturnDelay, ReturnToLogin);
}

void LanguageLoader::LoadTables() const { Tables::LoadAll(Current_Lan, ReadDataFile); }
