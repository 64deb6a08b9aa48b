/*
 * Makes the component types of the hero screens known to the component registry, in one function
 * with a call for each feature folder. The types are passed as template arguments, so a new
 * component needs both its include above and its name in the call of its feature.
 */
#include "game/ui/heroes/Register.h"

#include "game/ui/heroes/collection/PanelCollection.h"
#include "game/ui/heroes/collection/UIViewCollectionCard.h"
#include "game/ui/heroes/collection/UIViewCollectionCardItem.h"
#include "game/ui/heroes/collection/UIViewCollectionLockedCard.h"
#include "game/ui/heroes/collection/UIViewCollectionLockedCardItem.h"
#include "game/ui/heroes/collection/UIViewCollectionMonster.h"
#include "game/ui/heroes/collection/UIViewCollectionMonsterItem.h"
#include "game/ui/heroes/hero/PanelHeroChoice.h"
#include "game/ui/heroes/hero/PanelHeroDetail.h"
#include "game/ui/heroes/hero/PanelHeroInfo.h"
#include "game/ui/heroes/hero/UIHeroInfoItem.h"
#include "game/ui/heroes/hero/UIViewHeroInfo.h"
#include "game/ui/heroes/mercenaries/PanelEmployee.h"
#include "game/ui/heroes/mercenaries/PanelEmployeeUnlock.h"
#include "game/ui/heroes/mercenaries/UIEmployeeItem.h"
#include "game/ui/heroes/runeboxes/BoxLight.h"
#include "game/ui/heroes/runeboxes/PanelRuneBox.h"
#include "game/ui/heroes/runeboxes/PanelRuneBoxBuy.h"
#include "game/ui/heroes/runeboxes/PanelRuneGet.h"
#include "game/ui/heroes/runeboxes/RuneBoxItem.h"
#include "game/ui/heroes/runeboxes/RuneItem.h"
#include "game/ui/heroes/runes/PanelRuneStone.h"
#include "game/ui/heroes/runes/PanelRuneStoneEquip.h"
#include "game/ui/heroes/runes/PanelRuneStoneUpgrade.h"
#include "game/ui/heroes/runes/RuneList.h"
#include "game/ui/heroes/runes/RuneStoneItem.h"
#include "platform/template/ComponentRegistry.h"

void RegisterHeroesComponents() {
    // One line for each feature, so that two features' changes never meet.
    RegisterComponents<PanelRuneStone, PanelRuneStoneEquip, PanelRuneStoneUpgrade, RuneList, RuneStoneItem>();
    // RuneItem belongs to this group from the runeboxes folder, while the similar RuneStoneItem is
    // registered with the runes above.
    RegisterComponents<BoxLight, PanelRuneBox, PanelRuneBoxBuy, PanelRuneGet, RuneBoxItem, RuneItem>();
    // These three come from the mercenaries folder, although their names say Employee.
    RegisterComponents<PanelEmployee, PanelEmployeeUnlock, UIEmployeeItem>();
    // Cards, locked cards and monsters come in pairs here, a view and its item, and both types of
    // a pair are registered.
    RegisterComponents<PanelCollection, UIViewCollectionCard, UIViewCollectionCardItem, UIViewCollectionLockedCard,
                       UIViewCollectionLockedCardItem, UIViewCollectionMonster, UIViewCollectionMonsterItem>();
    // The hero folder's panels and views go together here, so a type added to that folder belongs
    // in this call.
    RegisterComponents<PanelHeroChoice, PanelHeroDetail, PanelHeroInfo, UIHeroInfoItem, UIViewHeroInfo>();
}
