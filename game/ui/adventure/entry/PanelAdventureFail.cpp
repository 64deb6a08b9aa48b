#include "game/ui/adventure/entry/PanelAdventureFail.h"

#include "game/core/AudioManager.h"
#include "game/core/GameStateManager.h"
#include "game/models/ModelAdventure.h"
#include "platform/base/Format.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"

void PanelAdventureFail::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    // A prefix and a number name no file outside the sounds, and a hero without a lament of its own stays silent.
    // Opened without a run, it would ask for the lament of hero 0, whom no run has.
    if (const auto run = ModelAdventure::inst().adventureInfo)
        AudioManager::inst().Play(Format("JobLost_{0}", run->heroinfo().heroid()));
}

void PanelAdventureFail::OnSureClick() {
    ModelAdventure::inst().OnAdventureFaild();
    GameStateManager::inst().EnterState(GameState::Main);
}

void PanelAdventureFail::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_OPTIONAL_FIELDS(btnSure);
    BIND_ACTIONS(OnSureClick);
}
