/*
 * Shows one hero as a list row in one of three states: owned, with a toggle to select; not owned,
 * with an add button; or not owned with the building still locked, when the lock button shows as
 * well. Init stores the hero and sets the state, and the click handlers read the stored hero, so a
 * row can be given another hero by calling Init again.
 */
#include "game/ui/heroes/hero/UIHeroInfoItem.h"

#include "framework/ui/PanelManager.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/BuildingConfig.h"
#include "game/tables/HeroConfig.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

void UIHeroInfoItem::OnCreate() {
    // Reads the callback at the moment of selection, so Init can replace it without subscribing
    // again.
    toggle->onSelect.Subscribe(this, [this] {
        if (_callback) _callback(_heroId);
    });
    btnAdd->onClick.Subscribe(this, &UIHeroInfoItem::OnBtnAddClick);
    btnLock->onClick.Subscribe(this, &UIHeroInfoItem::OnBtnLockClick);
}

void UIHeroInfoItem::Init(int heroId, HeroCallback callback) {
    _heroId = heroId;
    _callback = std::move(callback);
    const bool owned = ModelPlayer::inst().IsHeroUnlock(heroId);
    toggle->SetActive(owned);
    icon->SetEnabled(owned);
    btnAdd->SetActive(!owned);
    btnLock->SetActive(!owned && !ModelPlayer::inst().IsHeroBuildingUnlock(heroId));

    const auto hero = HeroConfig::GetItem(heroId);
    // The buttons are already set by now, as they depend on the player's progress and not on the
    // hero's table row.
    if (!hero) return;
    (owned ? icon : lockedIcon)->SetSprite(hero->smallpicture);
    textName->SetText(hero->name);
}

void UIHeroInfoItem::OnBtnAddClick() {
    // The table is searched from building to hero, as the building's row is what names the hero.
    for (const auto building : BuildingConfig::list())
        if (building->hero2 == _heroId) PanelManager::inst().OpenPanel("PanelHeroUnlock", {building->id, 1});
}

void UIHeroInfoItem::OnBtnLockClick() {
    PanelManager::inst().OpenPanel("PanelBuildingUnlock", {ModelPlayer::inst().GetHeroBuildingId(_heroId)});
}

void UIHeroInfoItem::Describe(Schema& schema) const {
    BIND_FIELDS(toggle, btnAdd, btnLock, icon, lockedIcon, textName);
}
