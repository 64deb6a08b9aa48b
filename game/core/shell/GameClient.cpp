/*
 * Builds the client in a fixed order and takes it down again. The constructor opens the assets
 * first, then sets up components, text and platform, and goes on to the managers, the game states
 * and the models. Several of these settings are global, so the destructor puts them back after it
 * has closed the screens and dropped the models and singletons. Both halves have to be kept in
 * step: a new global setting made at launch needs its counterpart at exit.
 */
#include "game/core/shell/GameClient.h"

#include "framework/core/Const.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/resources/ResourceManager.h"
#include "framework/ui/PanelManager.h"
#include "framework/ui/UICamera.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/LanguageLoader.h"
#include "game/core/ModelLogin.h"
#include "game/core/ModelMessage.h"
#include "game/core/ModelNet.h"
#include "game/core/ModelSystem.h"
#include "game/core/VelmoraSDK.h"
#include "game/core/shell/GameStates.h"
#include "game/core/shell/QuickPay.h"
#include "game/core/shell/Register.h"
#include "game/core/shell/ServerList.h"
#include "game/models/ModelAchievement.h"
#include "game/models/ModelAdventure.h"
#include "game/models/ModelBattle.h"
#include "game/models/ModelCollection.h"
#include "game/models/ModelDungeon.h"
#include "game/models/ModelExchange.h"
#include "game/models/ModelGuide.h"
#include "game/models/ModelHeroGround.h"
#include "game/models/ModelLadder.h"
#include "game/models/ModelMail.h"
#include "game/models/ModelMainTask.h"
#include "game/models/ModelMiner.h"
#include "game/models/ModelMission.h"
#include "game/models/ModelPlayer.h"
#include "game/models/ModelRank.h"
#include "game/models/ModelShop.h"
#include "game/models/ModelTask.h"
#include "game/tables/Tables.h"
#include "platform/scene/Pointer.h"
#include "platform/template/Values.h"
#include "platform/time/Time.h"
#include "platform/window/Window.h"

namespace {

constexpr int kLaunchFrameRate = 30;

void OpenAssets() {
    const auto loader = std::make_shared<ResourceLoader>(Const::ASSET_BUNDLE_ROOT_PATH());
    // Without the manifests no screen could open, and a blank window would pass for a running game.
    if (!loader->ready()) throw std::runtime_error("no assets in " + Const::ASSET_BUNDLE_ROOT_PATH());
    ResourceManager::inst().Init(loader);
}

// Goes through GameManager, so CreateManagers has to have run. A new model must be added to this
// list to be created with the others.
void InitModels() {
    GameManager::inst()
        .InitModels<ModelAchievement, ModelAdventure, ModelBattle, ModelCollection, ModelDungeon, ModelExchange,
                    ModelGuide, ModelHeroGround, ModelLadder, ModelLogin, ModelMail, ModelMainTask, ModelMessage,
                    ModelMiner, ModelMission, ModelNet, ModelPlayer, ModelRank, ModelShop, ModelSystem, ModelTask>();
}

void RemoveLogViewer() {
    Node* viewer = Scene::inst().root().Find("LogViewer");
    // The scene may have no such node, and then there is nothing to remove.
    if (viewer && !GameManager::inst().enableLogViewer) viewer->Destroy();
}

}  // namespace

// The built-in address is saved before the body may overwrite its entry in ServerList, as the
// destructor writes it back.
GameClient::GameClient(const LaunchSettings& settings)
    : _builtInServer(GameConst::ServerList[GameConst::kServerInUse]) {
    Window::SetNeverSleep(true);
    // Comes before the assets are opened, so that the setting already covers what loading logs.
    Log::SetEnabled(settings.enableLog);
    // If this throws, the destructor doesn't run. It therefore comes before the platform and the
    // login server are set, which the destructor would have to put back.
    OpenAssets();

    RegisterAllComponents();
    SetTextSource([](int id) { return Text::Get(id); });
    Pointer::inst().SetIsFinger(Application::isMobile());
    AndroidHelper::SetPlatform(settings.platform);
    // A starting value: the main, adventure and battle states set their own rate on entry, while
    // GameStateLogin sets none.
    Time::targetFrameRate = kLaunchFrameRate;
    if (!settings.loginServer.empty()) GameConst::ServerList[GameConst::kServerInUse] = settings.loginServer;

    CreateManagers(settings);
    GameStateManager::inst().Init(MakeGameStates());
    InitModels();
    RemoveLogViewer();
}

// Has to run before the states are set up: GameStateInit reads Current_Lan to decide what to load,
// and GameStateMain uses enableGM for the developer screen.
void GameClient::CreateManagers(const LaunchSettings& settings) {
    _managers = Node::Create("Managers");
    auto& game = _managers->Add<GameManager>();
    game.enableGuide = settings.enableGuide;
    game.enableGM = settings.enableGM;
    game.enableTestBench = settings.enableTestBench;
    game.enableLog = settings.enableLog;
    _managers->Add<LanguageLoader>().Current_Lan = settings.language;
    _managers->Add<NetworkManager>();
    _managers->Add<AudioManager>();
    _managers->Add<VelmoraSDK>();
    _managers->Add<QuickPay>();
    _managers->Add<UICamera>();
}

// Screens go first, as they use the models, and the models before the managers.
GameClient::~GameClient() {
    PanelManager::inst().CloseAll();
    GameManager::inst().DropModels();
    Scene::inst().Clear();
    GameStateManager::DropInstance();
    PanelManager::DropInstance();
    ResourceManager::DropInstance();
    FreeRetired();
    Tables::ClearAll();
    // Lets go of the platform object, which is shared with whoever made the settings.
    AndroidHelper::SetPlatform(nullptr);
    // Without this the next client would save this one's loginServer as the built-in address.
    GameConst::ServerList[GameConst::kServerInUse] = _builtInServer;
    // Switched on whatever enableLog was, so that a client launched without logging doesn't
    // silence what follows it.
    Log::SetEnabled(true);
}
