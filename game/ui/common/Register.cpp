/*
 * Tells the component registry which shared widgets, popups and guide parts exist. The one
 * function just calls RegisterComponents with lists of types: one list for each folder of headers,
 * and PanelTopMessage by itself. The types are template arguments, so a new component needs both
 * its header among the includes and its name in its folder's list. With the include alone the code
 * still compiles, but the component is not registered here.
 */
#include "game/ui/common/Register.h"

#include "game/ui/common/PanelTopMessage.h"
#include "game/ui/common/cards/CardItem.h"
#include "game/ui/common/cards/PanelCardInfo.h"
#include "game/ui/common/cards/PanelCardInfoUpgrade.h"
#include "game/ui/common/cards/PanelCardUnlock.h"
#include "game/ui/common/guide/PanelGuide.h"
#include "game/ui/common/guide/UIGuideArrow.h"
#include "game/ui/common/guide/UIGuideDrag.h"
#include "game/ui/common/guide/UIGuideSpotlight.h"
#include "game/ui/common/guide/UIGuideStep.h"
#include "game/ui/common/guide/UIGuideText.h"
#include "game/ui/common/guide/UIGuideTrigger.h"
#include "game/ui/common/guide/UIPassEvent.h"
#include "game/ui/common/guide/UIViewChangeName.h"
#include "game/ui/common/icons/AblityItem.h"
#include "game/ui/common/icons/CoinItem.h"
#include "game/ui/common/icons/PanelItemGet.h"
#include "game/ui/common/icons/Purse.h"
#include "game/ui/common/icons/SkillItem.h"
#include "game/ui/common/icons/TextIcon.h"
#include "game/ui/common/icons/UIViewItem.h"
#include "game/ui/common/language/DropDown.h"
#include "game/ui/common/language/PanelNormalTip.h"
#include "game/ui/common/language/TextItem.h"
#include "game/ui/common/layout/CustomHorizontalLayoutGroup.h"
#include "game/ui/common/layout/GiveWay.h"
#include "game/ui/common/layout/OutlineEx.h"
#include "game/ui/common/layout/Pager.h"
#include "game/ui/common/layout/UIDragTarget.h"
#include "game/ui/common/tips/FixedTip.h"
#include "game/ui/common/tips/PanelTipsAbility.h"
#include "game/ui/common/tips/PanelTipsAdventure.h"
#include "game/ui/common/tips/PanelTipsAdventureMonster.h"
#include "game/ui/common/tips/PanelTipsBattleHero.h"
#include "game/ui/common/tips/PanelTipsBattleMonster.h"
#include "game/ui/common/tips/PanelTipsDungeonRule.h"
#include "game/ui/common/tips/PanelTipsGold.h"
#include "game/ui/common/tips/PanelTipsItem.h"
#include "game/ui/common/tips/PanelTipsRune.h"
#include "game/ui/common/tips/PanelTipsScore.h"
#include "game/ui/common/tips/PanelTipsSimple.h"
#include "game/ui/common/tips/PanelTipsSkill.h"
#include "game/ui/common/tips/PanelTipsString.h"
#include "game/ui/common/tips/PanelTipsToken.h"
#include "game/ui/common/tips/TextTip.h"
#include "game/ui/common/tips/TipsTrigger.h"
#include "game/ui/common/tips/ToolTip.h"
#include "platform/template/ComponentRegistry.h"

// Nothing in these lists takes effect until this is called, so the call belongs before the first
// template that names one of the types is built.
void RegisterCommonComponents() {
    // One line for each feature, so that two features' changes never meet.
    RegisterComponents<PanelTopMessage>();
    // CardFace has no place in this list: it is a plain struct of references that CardItem builds
    // on the spot, not a component that sits on a node.
    RegisterComponents<CardItem, PanelCardInfo, PanelCardInfoUpgrade, PanelCardUnlock>();
    RegisterComponents<AblityItem, CoinItem, PanelItemGet, Purse, SkillItem, TextIcon, UIViewItem>();
    RegisterComponents<PanelGuide, UIGuideArrow, UIGuideDrag, UIGuideSpotlight, UIGuideStep, UIGuideText,
                       UIGuideTrigger, UIPassEvent, UIViewChangeName>();
    // The lists go by folder and not by name, which is why PanelNormalTip is here and not among
    // the tips.
    RegisterComponents<DropDown, PanelNormalTip, TextItem>();
    RegisterComponents<CustomHorizontalLayoutGroup, GiveWay, OutlineEx, Pager, UIDragTarget>();
    // TipsTrigger and ToolTip are used by other widgets as well: CardItem adds a TipsTrigger to
    // its own node when showTip is set, and ViewBattleToken sets a tip only where its node already
    // has a ToolTip.
    RegisterComponents<FixedTip, PanelTipsAbility, PanelTipsAdventure, PanelTipsAdventureMonster, PanelTipsBattleHero,
                       PanelTipsBattleMonster, PanelTipsDungeonRule, PanelTipsGold, PanelTipsItem, PanelTipsRune,
                       PanelTipsScore, PanelTipsSimple, PanelTipsSkill, PanelTipsString, PanelTipsToken, TextTip,
                       TipsTrigger, ToolTip>();
}
