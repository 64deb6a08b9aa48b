#include "game/ui/village/Register.h"

#include "game/ui/village/bounty/BountyRewardRow.h"
#include "game/ui/village/bounty/PanelTask.h"
#include "game/ui/village/bounty/PanelTaskMain.h"
#include "game/ui/village/bounty/PanelTaskReward.h"
#include "game/ui/village/bounty/PanelTaskTips.h"
#include "game/ui/village/bounty/UIViewTaskItem.h"
#include "game/ui/village/bounty/UIViewTaskMainItem.h"
#include "game/ui/village/buildings/PanelBuildingInfo.h"
#include "game/ui/village/buildings/PanelBuildingUnlock.h"
#include "game/ui/village/buildings/PanelBuildingUpgrade.h"
#include "game/ui/village/buildings/PanelHeroUnlock.h"
#include "game/ui/village/buildings/PanelNewHero.h"
#include "game/ui/village/developer/PanelGM.h"
#include "game/ui/village/gifts/PanelFirstRecharge.h"
#include "game/ui/village/gifts/PanelGift.h"
#include "game/ui/village/gifts/PanelMonthCard.h"
#include "game/ui/village/gifts/PanelRuneBoxGet.h"
#include "game/ui/village/gifts/PanelSevenDay.h"
#include "game/ui/village/gifts/PanelSignIn.h"
#include "game/ui/village/gifts/SevenDayItem.h"
#include "game/ui/village/gifts/UIViewMonthCardItem.h"
#include "game/ui/village/gifts/UIViewSignInItem.h"
#include "game/ui/village/hub/AskList.h"
#include "game/ui/village/hub/PanelAsk.h"
#include "game/ui/village/hub/PanelChangeName.h"
#include "game/ui/village/hub/PanelGameSetting.h"
#include "game/ui/village/hub/PanelMain.h"
#include "game/ui/village/mail/PanelMail.h"
#include "game/ui/village/miner/PanelMiner.h"
#include "game/ui/village/miner/UIViewMinerItem.h"
#include "game/ui/village/pages/PanelVillage1.h"
#include "game/ui/village/pages/PanelVillage2.h"
#include "game/ui/village/pages/PanelWatchgetGold.h"
#include "game/ui/village/pages/ViewBuilding.h"
#include "game/ui/village/quests/AchieveItem.h"
#include "game/ui/village/quests/PanelAchievement.h"
#include "game/ui/village/quests/PanelMainTask.h"
#include "game/ui/village/shop/PanelExchange.h"
#include "game/ui/village/shop/PanelGetGold.h"
#include "game/ui/village/shop/PanelShop.h"
#include "game/ui/village/shop/ShopPriceTag.h"
#include "game/ui/village/shop/UIViewShopItem.h"
#include "platform/template/ComponentRegistry.h"

void RegisterVillageComponents() {
    // One line for each feature, so that two features' changes never meet.
    RegisterComponents<PanelFirstRecharge, PanelGift, PanelMonthCard, PanelRuneBoxGet, PanelSevenDay, PanelSignIn,
                       SevenDayItem, UIViewMonthCardItem, UIViewSignInItem>();
    RegisterComponents<PanelExchange, PanelGetGold, PanelShop, ShopPriceTag, UIViewShopItem>();
    RegisterComponents<BountyRewardRow, PanelTask, PanelTaskMain, PanelTaskReward, PanelTaskTips, UIViewTaskItem,
                       UIViewTaskMainItem>();
    RegisterComponents<AchieveItem, PanelAchievement, PanelMainTask>();
    RegisterComponents<PanelMail>();
    RegisterComponents<PanelMiner, UIViewMinerItem>();
    RegisterComponents<PanelGM>();
    RegisterComponents<AskList, PanelAsk, PanelChangeName, PanelGameSetting, PanelMain>();
    RegisterComponents<PanelVillage1, PanelVillage2, PanelWatchgetGold, ViewBuilding>();
    RegisterComponents<PanelBuildingInfo, PanelBuildingUnlock, PanelBuildingUpgrade, PanelHeroUnlock, PanelNewHero>();
}
