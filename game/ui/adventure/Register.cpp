#include "game/ui/adventure/Register.h"

#include "game/ui/adventure/awards/PanelMission.h"
#include "game/ui/adventure/awards/PanelMissionFinish.h"
#include "game/ui/adventure/awards/PanelOffering.h"
#include "game/ui/adventure/awards/PanelUpgradeAward.h"
#include "game/ui/adventure/awards/UIUpgradeAward.h"
#include "game/ui/adventure/awards/UIViewMissionItem.h"
#include "game/ui/adventure/awards/UIViewOfferingItem.h"
#include "game/ui/adventure/cards/CardChoiceItem.h"
#include "game/ui/adventure/cards/CardDeleteItem.h"
#include "game/ui/adventure/cards/PanelCardBag.h"
#include "game/ui/adventure/cards/PanelCardChoice.h"
#include "game/ui/adventure/cards/PanelCardDelete.h"
#include "game/ui/adventure/cards/PanelCardUpgrade.h"
#include "game/ui/adventure/entry/AdventureAreaItem.h"
#include "game/ui/adventure/entry/ChallengeHeroItem.h"
#include "game/ui/adventure/entry/PanelAdventure.h"
#include "game/ui/adventure/entry/PanelAdventureFail.h"
#include "game/ui/adventure/entry/PanelAdventureResume.h"
#include "game/ui/adventure/entry/PanelAdventureVictory.h"
#include "game/ui/adventure/entry/PanelUnlockMonster.h"
#include "game/ui/adventure/map/AdventureAblityItem.h"
#include "game/ui/adventure/map/PanelAdventureMain.h"
#include "game/ui/adventure/map/PanelAdventureMainCellItem.h"
#include "game/ui/adventure/map/UIViewAdventureCellPreview.h"
#include "game/ui/adventure/map/UIViewAdventureGotItem.h"
#include "platform/template/ComponentRegistry.h"

void RegisterAdventureComponents() {
    // One line for each feature, so that two features' changes never meet.
    RegisterComponents<AdventureAreaItem, ChallengeHeroItem, PanelAdventure, PanelAdventureFail, PanelAdventureResume,
                       PanelAdventureVictory, PanelUnlockMonster>();
    RegisterComponents<AdventureAblityItem, PanelAdventureMain, PanelAdventureMainCellItem, UIViewAdventureCellPreview,
                       UIViewAdventureGotItem>();
    RegisterComponents<CardChoiceItem, CardDeleteItem, PanelCardBag, PanelCardChoice, PanelCardDelete,
                       PanelCardUpgrade>();
    RegisterComponents<PanelMission, PanelMissionFinish, PanelOffering, PanelUpgradeAward, UIUpgradeAward,
                       UIViewMissionItem, UIViewOfferingItem>();
}
