#include "game/ui/heroes/hero/UIViewHeroInfo.h"

#include "game/core/AnimationPlayer.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/ItemConfig.h"
#include "game/ui/common/Labels.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void UIViewHeroInfo::RefreshHeroInfo(int heroId) {
    _selectHeroId = heroId;
    const auto row = heroId ? HeroConfig::GetItem(heroId) : nullptr;  // 0: no mission is selected, so no hero
    // Without a hero, no figure is left from the one shown before, and there is no growth to preview.
    heroAnim->Play(row ? row->anim : "");
    heroname->SetText(row ? row->name : "");
    btnDetail->SetActive(bool(row));

    const auto hero = ModelPlayer::inst().GetHeroInfo(heroId);
    const bool owned = row && hero;
    for (const Handle<Node>& part : ownedParts) part->SetActive(owned);
    lockObj->SetActive(!owned);
    if (owned) ShowOwnedHero(*row, *hero);
}

void UIViewHeroInfo::OnRuneSlotClick(int slot) {
    if (const auto hero = ModelPlayer::inst().GetHeroInfo(_selectHeroId)) OpenRunePicker(*hero, slot);
}

void UIViewHeroInfo::ShowMaterial(Training side, int itemId) {
    // 0: the next level costs gold, or there is none: no item to look up.
    if (const auto material = itemId != 0 ? ItemConfig::GetItem(itemId) : nullptr)
        (side == Training::Damage ? iconDmgItem : iconHpItem)->SetSprite(material->picture);
}

void UIViewHeroInfo::Describe(Schema& schema) const {
    HeroSheet::Describe(schema);
    BIND_FIELDS(heroname, lockObj, ownedParts);
}
