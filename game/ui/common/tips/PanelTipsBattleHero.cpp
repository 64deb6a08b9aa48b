/*
 * Joins three sources for the player's side of a battle: the message in parameter 0 gives the hero
 * id and level, the hero table gives the words, and the player model gives the training levels
 * behind the bonuses.
 */
#include "game/ui/common/tips/PanelTipsBattleHero.h"

#include "game/models/ModelPlayer.h"
#include "game/rules/TrainingRules.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/HeroIncConfig.h"
#include "game/tables/Text.h"
#include "game/ui/common/Labels.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"
#include "protocol/battle.pb.h"

void PanelTipsBattleHero::OnOpen(const Params& param) {
    PanelTipsBase::OnOpen(param);
    const auto& side = param.Get<battle::BattlePlayer>(0);
    const auto hero = HeroConfig::GetItem(side.heroid());
    const auto owned = ModelPlayer::inst().GetHeroInfo(side.heroid());
    // Both lookups must succeed, as the name and description come from the row and the bonuses
    // from the owned hero.
    if (!hero || !owned) return OnClose();
    textName->SetText(hero->name);
    textDesc->SetText(hero->desc);
    textLevel->SetText(LevelText(side.level()));

    // The member pointer picks which column of the training table is read, so damage and health
    // share one rule but use separate training levels.
    const float damage = TrainingRules::Bonus(owned->damagelevel(), &HeroIncConfigItem::dmgInc);
    const float health = TrainingRules::Bonus(owned->healthlevel(), &HeroIncConfigItem::hpInc);
    textDmg->SetText(Text::Get(Text::DamageBonus, WholePercent(damage)));
    textHp->SetText(Text::Get(Text::HeroHealthBonus, WholePercent(health)));
}

void PanelTipsBattleHero::Describe(Schema& schema) const {
    PanelTipsBase::Describe(schema);
    BIND_FIELDS(textName, textDesc, textLevel, textDmg, textHp);
}
