#include "game/ui/adventure/awards/PanelMissionFinish.h"

#include "game/core/AnimationPlayer.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/MissionConfig.h"
#include "game/tables/Text.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"
#include "protocol/mission.pb.h"

void PanelMissionFinish::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    const auto& mission = param.Get<mission::Mission>(0);
    const auto hero = HeroConfig::GetItem(param.Get<int>(1));
    const auto row = MissionConfig::GetItem(mission.id());
    anim->Play(hero ? hero->anim : "");
    textHeroName->SetText(hero ? Text::Get(Text::MissionFinished, hero->name) : "");
    textMissionName->SetText(row ? row->name : "");
    textDesc->SetText(row ? Format(row->desc, mission.targetvalue()) : "");
    textGold->SetText(mission.gold());
}

void PanelMissionFinish::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(anim, textHeroName, textMissionName, textDesc, textGold);
}
