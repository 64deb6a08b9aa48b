/*
 * Shows a battle skill on a cool-down button, with a cost badge and a grey look for a spent skill;
 * Init fills it from the skill's table row and ends in Refresh, which later updates call directly.
 */
#include "game/ui/battle/widgets/BattleSkillItem.h"

#include "game/core/VelmoraSDK.h"
#include "game/models/ModelBattle.h"
#include "game/rules/CardIds.h"
#include "game/tables/SkillConfig.h"
#include "game/ui/common/tips/Tip.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

Node& BattleSkillItem::costBadge() const { return *textCost->node().parent(); }

void BattleSkillItem::Init(const battle::BattleSkill& state) {
    const auto row = SkillConfig::GetItem(state.skillid());
    // An id without a table row leaves the button, and the skill it holds, as they were.
    if (!row) return;
    // A rebuilt bar may give the button of a spent skill to another one.
    if (row->id != skill.skillid()) icon->SetMaterial(nullptr);
    icon->SetSprite(row->picture);
    costBadge().SetActive(row->cost > 0);
    textCost->SetText(row->cost);
    SetTip(*this, Tip::Skill(row->id));
    // Stays last: Refresh overwrites the skill field, which the comparison above needs with its
    // old id.
    Refresh(state, true);
}

void BattleSkillItem::Refresh(const battle::BattleSkill& state, bool isInit) {
    skill = state;
    if (ShowCoolDown(skill.cooldown(), isInit)) {
        // ShowCoolDown has already flipped isCold, so this reads the new state.
        costBadge().SetActive(!isCold);
    } else if (skill.skillid() == SkillId::LastRites && !isInit) {
        isCold = true;
        icon->SetMaterial(grayMat);
    }
}

void BattleSkillItem::OnClick() {
    if (isCold || isEnemy || _isLock) return;
    VelmoraSDK::inst().Report("act_combatskill_1");
    ModelBattle::inst().C2SUseBattleSkill(skill.skillid());
}

void BattleSkillItem::Describe(Schema& schema) const {
    CoolDownButton::Describe(schema);
    BIND_FIELDS(textCost);
    BIND_VALUES(grayMat);
}
