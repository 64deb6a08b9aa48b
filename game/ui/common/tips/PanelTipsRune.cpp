/*
 * Fills the rune popup from the rune's row and then lists the heroes whose column in that row
 * marks them as wearers. The level in parameter 2 affects the description alone.
 */
#include "game/ui/common/tips/PanelTipsRune.h"

#include "game/tables/GameConst.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/RuneConfig.h"
#include "game/tables/RuneUtil.h"
#include "game/tables/Text.h"
#include "game/ui/common/Labels.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

// Indexed by the row's color, so the order of the entries matters.
constexpr Text::Id kColorNames[] = {Text::RuneColor0, Text::RuneColor1, Text::RuneColor2, Text::RuneColor3};

}  // namespace

void PanelTipsRune::OnOpen(const Params& param) {
    PanelTipsBase::OnOpen(param);
    const auto rune = RuneConfig::GetItem(param.Get<int>(1));
    if (!rune) return OnClose();
    textName->SetText(rune->name);
    ShowRarity(*textRarity, rune->rarity);
    // With four names, colours 0 to 3 pass and 4 or -1 leaves the label untouched instead of
    // reading outside the array. std::ssize is signed, so a negative colour compares as negative.
    if (rune->color >= 0 && rune->color < std::ssize(kColorNames))
        textColor->SetText(Text::Get(kColorNames[rune->color]));
    textDesc->SetText(RuneUtil::GetRuneDesc(*rune, param.Get<int>(2)));
    ShowWearers(*rune);
}

void PanelTipsRune::ShowWearers(const RuneConfigItem& rune) {
    std::vector<HeroConfig::Row> heroes;
    // Both ends are included, and the faces appear in order of hero id.
    for (int id = GameConst::kFirstHeroId; id <= GameConst::kLastHeroId; ++id) {
        if (RuneConfig::HeroColumn(rune, id) != 1) continue;
        // A hero without a row has no face: reading it would throw, and leave the list of wearers half drawn.
        if (const auto hero = HeroConfig::GetItem(id)) heroes.push_back(hero);
    }
    proList->Show<Image>(heroes, [](Image& face, const auto& hero) { face.SetSprite(hero->smallpicture); });
}

void PanelTipsRune::Describe(Schema& schema) const {
    PanelTipsBase::Describe(schema);
    BIND_FIELDS(textName, textRarity, textColor, textDesc, proList);
}
