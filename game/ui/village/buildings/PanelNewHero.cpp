/*
 * Looks up the hero by id, then shows the name, plays the hero's animation and sounds the unlock
 * effect.
 */
#include "game/ui/village/buildings/PanelNewHero.h"

#include "game/core/AnimationPlayer.h"
#include "game/core/AudioManager.h"
#include "game/tables/HeroConfig.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void PanelNewHero::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    const auto hero = HeroConfig::GetItem(param.Get<int>(0));
    // Leaves before the sound, so an id without a row closes the panel silently.
    if (!hero) return OnClose();
    textName->SetText(hero->name);
    anim->Play(hero->anim);
    AudioManager::inst().Play("hero_unlock");
}

void PanelNewHero::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(textName, anim);
}
