/*
 * Hands the component classes of the adventure and campaign screens to the component registry, so
 * that templates can use them. The includes are grouped by folder, and each folder has one
 * RegisterComponents call below, so a class appears twice here: once as a header and once as a
 * name in its folder's call. Panels and the smaller parts they fill, such as list rows, are
 * registered alike, because each is a component of its own.
 */
#include "game/ui/adventure/Register.h"

#include "game/ui/adventure/awards/MissionNotice.h"
#include "game/ui/adventure/awards/PanelMission.h"
#include "game/ui/adventure/awards/PanelMissionFinish.h"
#include "game/ui/adventure/awards/PanelOffering.h"
#include "game/ui/adventure/awards/PanelUpgradeAward.h"
#include "game/ui/adventure/awards/UIUpgradeAward.h"
#include "game/ui/adventure/awards/UIViewMissionItem.h"
#include "game/ui/adventure/awards/UIViewOfferingItem.h"
#include "game/ui/adventure/campaigns/RankRewardRow.h"
#include "game/ui/adventure/campaigns/RankRow.h"
#include "game/ui/adventure/cards/CardChoiceItem.h"
#include "game/ui/adventure/cards/CardDeleteItem.h"
#include "game/ui/adventure/cards/PanelCardBag.h"
#include "game/ui/adventure/cards/PanelCardChoice.h"
#include "game/ui/adventure/cards/PanelCardDelete.h"
#include "game/ui/adventure/cards/PanelCardUpgrade.h"
#include "game/ui/adventure/dungeon/PanelDungeon.h"
#include "game/ui/adventure/dungeon/PanelDungeonBag.h"
#include "game/ui/adventure/dungeon/PanelDungeonBattleResult.h"
#include "game/ui/adventure/dungeon/PanelDungeonBuyChallengeTimes.h"
#include "game/ui/adventure/dungeon/PanelDungeonExchange.h"
#include "game/ui/adventure/dungeon/PanelDungeonRank.h"
#include "game/ui/adventure/dungeon/PanelDungeonReward.h"
#include "game/ui/adventure/dungeon/PanelDungeonRewardReceive.h"
#include "game/ui/adventure/dungeon/UIDungeonLevelItem.h"
#include "game/ui/adventure/dungeon/UIDungeonRwardItem.h"
#include "game/ui/adventure/dungeon/UIViewDungeonExchangeDiamondItem.h"
#include "game/ui/adventure/dungeon/UIViewDungeonExchangeExpItem.h"
#include "game/ui/adventure/entry/AdventureAreaItem.h"
#include "game/ui/adventure/entry/ChallengeHeroItem.h"
#include "game/ui/adventure/entry/PanelAdventure.h"
#include "game/ui/adventure/entry/PanelAdventureFail.h"
#include "game/ui/adventure/entry/PanelAdventureResume.h"
#include "game/ui/adventure/entry/PanelAdventureVictory.h"
#include "game/ui/adventure/entry/PanelUnlockMonster.h"
#include "game/ui/adventure/heroground/PanelHeroGround.h"
#include "game/ui/adventure/heroground/PanelHeroGroundExpand.h"
#include "game/ui/adventure/heroground/PanelHeroGroundSave.h"
#include "game/ui/adventure/heroground/UIHeroGroundItem.h"
#include "game/ui/adventure/ladder/PanelArenaSignUp.h"
#include "game/ui/adventure/ladder/PanelLadder.h"
#include "game/ui/adventure/ladder/PanelLadderBattleResult.h"
#include "game/ui/adventure/ladder/PanelLadderExchange.h"
#include "game/ui/adventure/ladder/PanelLadderRank.h"
#include "game/ui/adventure/ladder/PanelLadderReward.h"
#include "game/ui/adventure/ladder/PanelLadderRewardReceive.h"
#include "game/ui/adventure/ladder/PanelLadderUpgrade.h"
#include "game/ui/adventure/ladder/PanelRank.h"
#include "game/ui/adventure/ladder/UIVIewLadderExchangeItem.h"
#include "game/ui/adventure/ladder/UIViewLadderHeroInfo.h"
#include "game/ui/adventure/map/AdventureAblityItem.h"
#include "game/ui/adventure/map/PanelAdventureMain.h"
#include "game/ui/adventure/map/PanelAdventureMainCellItem.h"
#include "game/ui/adventure/map/RunNews.h"
#include "game/ui/adventure/map/UIViewAdventureCellPreview.h"
#include "game/ui/adventure/map/UIViewAdventureGotItem.h"
#include "platform/template/ComponentRegistry.h"

// Has to run before a template that uses one of these classes is loaded. To add a component,
// include its header above and name it in the call of its folder; the include alone registers
// nothing.
void RegisterAdventureComponents() {
    // One line for each feature, so that two features' changes never meet.
    RegisterComponents<AdventureAreaItem, ChallengeHeroItem, PanelAdventure, PanelAdventureFail, PanelAdventureResume,
                       PanelAdventureVictory, PanelUnlockMonster>();
    // The map folder. The names follow the order of the includes, as they do in the calls for
    // entry, cards and awards, so a class left out shows up when the two are compared.
    RegisterComponents<AdventureAblityItem, PanelAdventureMain, PanelAdventureMainCellItem, RunNews,
                       UIViewAdventureCellPreview, UIViewAdventureGotItem>();
    // The cards folder: two item classes, then four panels.
    RegisterComponents<CardChoiceItem, CardDeleteItem, PanelCardBag, PanelCardChoice, PanelCardDelete,
                       PanelCardUpgrade>();
    // MissionNotice is not a panel but is needed here too, since PanelMissionFinish binds three
    // handles to it. UIUpgradeAward, UIViewMissionItem and UIViewOfferingItem are the rows that
    // the lists of the award, mission and offering panels show.
    RegisterComponents<MissionNotice, PanelMission, PanelMissionFinish, PanelOffering, PanelUpgradeAward,
                       UIUpgradeAward, UIViewMissionItem, UIViewOfferingItem>();
    // The campaigns folder holds just these two rows and no panel.
    RegisterComponents<RankRow, RankRewardRow>();
    // The heroground folder: one item class and three panels.
    RegisterComponents<UIHeroGroundItem, PanelHeroGround, PanelHeroGroundSave, PanelHeroGroundExpand>();
    // The dungeon folder: eight panels and four item classes. UIDungeonRwardItem is spelt as in
    // its header, and a rename has to change both places.
    RegisterComponents<UIDungeonLevelItem, PanelDungeon, PanelDungeonBuyChallengeTimes, PanelDungeonBag,
                       UIViewDungeonExchangeExpItem, UIViewDungeonExchangeDiamondItem, PanelDungeonExchange,
                       UIDungeonRwardItem, PanelDungeonReward, PanelDungeonRewardReceive, PanelDungeonRank,
                       PanelDungeonBattleResult>();
    RegisterComponents<UIViewLadderHeroInfo, PanelLadder, UIVIewLadderExchangeItem, PanelLadderExchange,
                       PanelLadderReward, PanelLadderRewardReceive, PanelLadderRank, PanelLadderUpgrade,
                       PanelLadderBattleResult, PanelRank, PanelArenaSignUp>();
}
