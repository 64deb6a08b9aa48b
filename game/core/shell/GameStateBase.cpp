/*
 * Holds the steps that the game states share: what they open on entry, the wait behind
 * PanelLoading, and the teardown on leaving.
 */
#include "game/core/shell/GameStateBase.h"

#include "framework/resources/ResourceManager.h"
#include "framework/ui/PanelManager.h"
#include "game/core/GameManager.h"
#include "game/core/shell/PanelLoading.h"
#include "game/models/ModelGuide.h"
#include "platform/time/Tween.h"

namespace {

constexpr float kLoadingDuration = 0.5f;

}  // namespace

void GameStateBase::OnExit() {
    // Tweens stop first, as one that still ran could touch a screen being closed. Assets are
    // unlocked last, when the screens that use them have been closed.
    Tween::KillAll();
    PanelManager::inst().CloseAll();
    ResourceManager::inst().UnlockAssets();
}

void GameStateBase::BehindLoadingScreen(std::function<void()> enter) {
    PanelManager::inst().OpenPanel<PanelLoading>()->ShowFakeLoading(std::move(enter), kLoadingDuration);
}

void GameStateBase::OpenDeveloperScreen() {
    if (GameManager::inst().enableGM) PanelManager::inst().OpenPanel("PanelGM");
}

void GameStateBase::OpenToastsAndTutorial() {
    PanelManager::inst().OpenPanel("PanelTopMessage");
    ModelGuide::inst().OpenGuide();
}
