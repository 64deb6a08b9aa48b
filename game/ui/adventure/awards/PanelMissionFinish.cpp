#include "game/ui/adventure/awards/PanelMissionFinish.h"

#include "game/core/AnimationPlayer.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/MissionConfig.h"
#include "game/tables/Text.h"
#include "platform/template/Schema.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Label.h"

void PanelMissionFinish::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    Show(param.Get<mission::Mission>(0), param.Get<int>(1));
}

void PanelMissionFinish::Show(const mission::Mission& mission, int heroId) {
    banner->Play("Appear");
    const auto hero = HeroConfig::GetItem(heroId);
    const auto row = MissionConfig::GetItem(mission.id());
    anim->Play(hero ? hero->anim : "");
    textHeroName->SetText(hero ? Text::Get(Text::MissionFinished, hero->name) : "");
    textMissionName->SetText(row ? row->name : "");
    textDesc->SetText(row ? Format(row->desc, mission.targetvalue()) : "");
    textGold->SetText(mission.gold());
}

void PanelMissionFinish::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(banner, anim, textHeroName, textMissionName, textDesc, textGold);
}
