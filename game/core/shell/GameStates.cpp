/*
 * Decides which screens, music and frame rate a game state starts with. GameStateInit loads the
 * configuration and moves straight on to the login state. Main and adventure do their work in
 * DoEnter behind the loading screen, while the other states open their screens at once. Nothing is
 * closed here, as GameStateBase::OnExit does that for them all.
 */
#include "game/core/shell/GameStates.h"

#include "framework/ui/PanelManager.h"
#include "game/core/AudioManager.h"
#include "game/core/LanguageLoader.h"
#include "game/models/ModelHeroGround.h"
#include "game/models/ModelTask.h"
#include "game/tables/Tables.h"
#include "platform/time/Time.h"

namespace {

void Open(const std::string& screen, const Params& param = {}) { PanelManager::inst().OpenPanel(screen, param); }

}  // namespace

void GameStateInit::OnEnter(const Params&) {
    InitConfig();
    // Comes after InitConfig, so that the tables are loaded before the login screen opens.
    GameStateManager::inst().EnterState(GameState::Login, {});
}

void GameStateInit::InitConfig() {
    LanguageLoader& loader = LanguageLoader::inst();
    if (loader.Current_Lan == Tables::kEnglish) {
        Log::Info("默认加载英文版本");
        return loader.LoadConfig();
    }
    Log::Info("222222{0}", loader.Current_Lan);
    loader.LoadTables();
    Log::Info("loaded all config");
}

void GameStateLogin::OnEnter(const Params&) {
    Open("PanelLogin");
    Open("PanelTopMessage");
}

void GameStateMain::OnEnter(const Params& param) {
    // The parameters are copied, because the reference may be gone when the loading screen ends.
    // Empty ones give DoEnter(true, ""): the first village page and no screen above it.
    BehindLoadingScreen([param] { DoEnter(param.GetOr<bool>(0, true), param.GetOr<std::string>(1)); });
}

void GameStateMain::DoEnter(bool firstVillagePage, const std::string& screenAbove) {
    Open("PanelMain", {firstVillagePage});
    if (!screenAbove.empty()) Open(screenAbove);
    OpenDeveloperScreen();
    // The two checks are independent: if both hold, both screens open, the reward second.
    if (ModelHeroGround::inst().info->has_selecthero()) Open("PanelHeroGroundSave");
    if (ModelTask::inst().reward) Open("PanelTaskReward");
    OpenToastsAndTutorial();
    AudioManager::inst().PlayBGM("main");
    Time::targetFrameRate = kCalmFrameRate;
}

void GameStateAdventure::OnEnter(const Params&) { BehindLoadingScreen(DoEnter); }

void GameStateAdventure::DoEnter() {
    Open("PanelAdventureMain");
    OpenDeveloperScreen();
    OpenToastsAndTutorial();
    // Set here and not in OnEnter, so the higher rate starts only once the loading screen is done.
    Time::targetFrameRate = kLivelyFrameRate;
}

void GameStateBattle::OnEnter(const Params&) { DoEnter(); }

void GameStateBattle::DoEnter() {
    Open("PanelBattle");
    OpenDeveloperScreen();
    OpenToastsAndTutorial();
    Time::targetFrameRate = kLivelyFrameRate;
}

void GameStateBattleTest::OnEnter(const Params&) { Open("PanelBattleTest"); }

// Makes new objects on each call, so two clients in a row don't share a state.
std::vector<std::shared_ptr<IFSMState>> MakeGameStates() {
    return {std::make_shared<GameStateLogin>(),  std::make_shared<GameStateInit>(),
            std::make_shared<GameStateMain>(),   std::make_shared<GameStateAdventure>(),
            std::make_shared<GameStateBattle>(), std::make_shared<GameStateBattleTest>()};
}
