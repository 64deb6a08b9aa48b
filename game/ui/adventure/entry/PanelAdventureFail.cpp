#include "game/ui/adventure/entry/PanelAdventureFail.h"

#include "game/core/AudioManager.h"
#include "game/core/GameStateManager.h"
#include "game/models/ModelAdventure.h"
#include "game/tables/HeroConfig.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"

void PanelAdventureFail::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    // Only a hero of the table has a lament: any other id would let the server name the sound file to load.
    const auto run = ModelAdventure::inst().adventureInfo;
    if (const auto hero = run ? HeroConfig::GetItem(run->heroinfo().heroid()) : nullptr)
        AudioManager::inst().Play(Format("JobLost_{0}", hero->id));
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
