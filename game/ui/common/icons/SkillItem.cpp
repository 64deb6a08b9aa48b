#include "game/ui/common/icons/SkillItem.h"

#include "game/tables/SkillConfig.h"
#include "game/ui/common/tips/Tip.h"
#include "game/ui/common/tips/TipsTrigger.h"
#include "game/ui/common/tips/ToolTip.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"

void SkillItem::OnCreate() {
    Log::Info("添加tips时间······");
    const auto logTip = [](bool shown) { Log::Info("是否显示tip：：：{0}", shown); };
    node().GetOrAdd<TipsTrigger>().triggerEvent.Subscribe(this, logTip);
    node().GetOrAdd<ToolTip>().toolTipEvent.Subscribe(this, logTip);
}

void SkillItem::Init(int id) {
    const auto skill = SkillConfig::GetItem(id);
    // A reused item would otherwise keep the last skill's picture, and hold a tip that has no row to show.
    icon->SetSprite(skill ? skill->picture : "");
    SetTip(node(), skill ? Tip::Skill(id) : Tip());
}

void SkillItem::Describe(Schema& schema) const { BIND_FIELDS(icon); }
