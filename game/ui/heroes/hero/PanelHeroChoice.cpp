/*
 * Offers a toggle for each hero and hands the chosen id to the callback on confirming; selecting a
 * toggle only notes the id in _curHero.
 */
#include "game/ui/heroes/hero/PanelHeroChoice.h"

#include "game/core/AnimationPlayer.h"
#include "game/tables/HeroConfig.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

void PanelHeroChoice::OnCreate() {
    UIPanel::OnCreate();
    btnConfirm->onClick.Subscribe(this, [this] {
        // Called through a copy, since the callback may lead to _callback being replaced while it
        // runs; an empty one is skipped.
        if (const HeroCallback callback = _callback) callback(_curHero);
    });
}

void PanelHeroChoice::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    _callback = param.Get<HeroCallback>(0);
    itemList->Show<Toggle>(HeroConfig::list(), [this](Toggle& toggle, const HeroConfig::Row& hero) {
        toggle.node().GetInChildren<AnimationPlayer>()->Play(hero->anim);
        toggle.node().GetInChildren<Label>()->SetText(hero->name);
        // A toggle may be reused from an earlier opening, so its old subscription goes first.
        toggle.onSelect.Clear();
        toggle.onSelect.Subscribe(this, [this, heroId = hero->id] { _curHero = heroId; });
        // Comes after subscribing, so that a selection raised by it reaches _curHero.
        if (hero == HeroConfig::list()[0]) toggle.SetIsOn(true);
    });
}

void PanelHeroChoice::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(itemList, btnConfirm);
}
