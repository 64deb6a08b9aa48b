/*
 * Draws one slot as vacant, as a hero to retire or as a hero to pick, and passes clicks on with
 * the slot's number. Init sets all of this anew, so an item can be reused for another slot.
 */
#include "game/ui/adventure/heroground/UIHeroGroundItem.h"

#include "game/core/VelmoraSDK.h"
#include "game/models/ModelHeroGround.h"
#include "game/tables/AdvanAreaConfig.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

void UIHeroGroundItem::OnCreate() {
    btnRetirement->onClick.Subscribe(this, &UIHeroGroundItem::OnRetirementClick);
    btnConfirm->onClick.Subscribe(this, &UIHeroGroundItem::OnConfirmClick);
}

void UIHeroGroundItem::Init(const Record<heroGround::GroundHero>& hero, int slot,
                            std::function<void(int slot)> callback) {
    // This is the slot in the whole ground, not the place on the page, as the delete request and
    // the callback both need it.
    _index = slot;
    _callback = std::move(callback);
    vacant->SetActive(!hero);
    btnRetirement->SetActive(hero && !_callback);
    btnConfirm->SetActive(hero && _callback);

    const auto area = hero ? AdvanAreaConfig::GetItem(hero->adventureid()) : nullptr;
    // A hero whose area has no row is blanked, though its slot still counts as taken.
    if (hero && !area)
        ShowBlank();
    else
        ShowHero(hero);
    textTitle->SetText(area ? area->Title : "");
    // Hides the title's parent along with the text for a vacant slot or an area with an empty
    // title.
    textTitle->node().parent()->SetActive(hero && !(area && area->Title.empty()));
}

void UIHeroGroundItem::OnRetirementClick() {
    ModelHeroGround::inst().C2SDeleteHeroGround(_index);
    VelmoraSDK::inst().Report("act_removehero");
}

void UIHeroGroundItem::OnConfirmClick() {
    if (_callback) _callback(_index);
}

void UIHeroGroundItem::Describe(Schema& schema) const {
    FighterSheet::Describe(schema);
    BIND_FIELDS(textTitle, vacant, btnRetirement, btnConfirm);
}
