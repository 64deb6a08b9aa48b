/*
 * Fills one notice from the mission message and from the hero and mission tables.
 * PanelMissionFinish switches the fitting look on before it calls Show.
 */
#include "game/ui/adventure/awards/MissionNotice.h"

#include "game/core/AnimationPlayer.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/MissionConfig.h"
#include "game/tables/Text.h"
#include "platform/template/Schema.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Label.h"

void MissionNotice::Show(const mission::Mission& mission, int heroId) {
    Handle(node().Get<Animator>())->Play("Appear");
    const auto hero = HeroConfig::GetItem(heroId);
    const auto row = MissionConfig::GetItem(mission.id());
    // A missing table row blanks the parts that depend on it, so a reused notice keeps nothing of
    // the mission before.
    anim->Play(hero ? hero->anim : "");
    textHeroName->SetText(hero ? Text::Get(Text::MissionFinished, hero->name) : "");
    textMissionName->SetText(row ? row->name : "");
    textDesc->SetText(row ? Format(row->desc, mission.targetvalue()) : "");
    textGold->SetText(mission.gold());
}

void MissionNotice::Describe(Schema& schema) const {
    BIND_FIELDS(anim, textHeroName, textMissionName, textDesc, textGold);
}
