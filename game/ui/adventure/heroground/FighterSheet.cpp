/*
 * Draws a hero's figure and numbers for both panels and list items. ShowHero works out the cards
 * drawn from the hero's level and hands over to ShowFighter, which looks up the figure; both fall
 * back on ShowBlank.
 */
#include "game/ui/adventure/heroground/FighterSheet.h"

#include "game/core/AnimationPlayer.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/HerogrowConfig.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

template <class Base>
void FighterSheet<Base>::ShowHero(const Record<heroGround::GroundHero>& hero) {
    // Blanking first means that the early return below leaves empty labels, not the numbers of the
    // hero shown before.
    ShowBlank();
    if (!hero) return SetShown(false);
    const auto growth = HerogrowConfig::GetItem(hero->heroid());
    // A level that the growth row does not reach has no cards drawn to show; reading it would run past the row.
    if (!growth || hero->level() < 1 || hero->level() > std::ssize(growth->choupai)) return;
    // Levels count from 1 and the row from 0: level 3 reads entry 2.
    ShowFighter(hero->heroid(), hero->hp(), hero->mp(), growth->choupai[hero->level() - 1]);
}

template <class Base>
void FighterSheet<Base>::ShowFighter(int heroId, int hp, int mp, int cardsDrawn) {
    const auto row = HeroConfig::GetItem(heroId);
    if (!row) return ShowBlank();
    SetShown(true);
    anim->Play(row->anim);
    textHp->SetText(hp);
    textMp->SetText(mp);
    textDeal->SetText(cardsDrawn);
    if (textHeroName) textHeroName->SetText(row->name);
}

template <class Base>
void FighterSheet<Base>::ShowBlank() {
    SetShown(true);
    anim->Play("");
    // The hero's name is an optional field, so its label may be absent.
    for (const Handle<Label>& label : {textHp, textMp, textDeal, textHeroName})
        if (label) label->SetText("");
}

template <class Base>
void FighterSheet<Base>::SetShown(bool shown) {
    anim->SetActive(shown);
    stats->SetActive(shown);
}

template <class Base>
void FighterSheet<Base>::Describe(Schema& schema) const {
    Base::Describe(schema);
    BIND_FIELDS(anim, stats, textHp, textMp, textDeal);
    BIND_OPTIONAL_FIELDS(textHeroName);
}

// The members are defined in this file, so a further base needs its own line here to link.
template class FighterSheet<UIPanel>;
template class FighterSheet<Component>;
