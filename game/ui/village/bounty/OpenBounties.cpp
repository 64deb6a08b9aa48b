#include "game/ui/village/bounty/OpenBounties.h"

#include "framework/ui/PanelManager.h"
#include "game/core/GameStateManager.h"
#include "game/models/ModelAdventure.h"
#include "game/models/ModelTask.h"

void OpenBounties() {
    if (ModelAdventure::inst().adventureInfo->istask())
        return GameStateManager::inst().EnterState(GameState::Adventure);
    PanelManager::inst().OpenPanel(ModelTask::inst().data->taskadventures().empty() ? "PanelTask" : "PanelTaskMain");
}
