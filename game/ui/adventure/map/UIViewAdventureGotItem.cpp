/*
 * Fills the drawer from the current run each time it is shown: found items, rune icons with tips,
 * and the two materials of the run's hero. Show does the whole job in one pass, and the tab list
 * then switches between the item page and the buff page through OnSelectTag.
 */
#include "game/ui/adventure/map/UIViewAdventureGotItem.h"

#include "game/models/ModelAdventure.h"
#include "game/tables/GameConst.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/RuneConfig.h"
#include "game/ui/common/icons/Reward.h"
#include "game/ui/common/icons/UIViewItem.h"
#include "game/ui/common/tips/Tip.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"

namespace {

constexpr int kMostItemsShown = 9;
constexpr int kItemTab = 0, kBuffTab = 1;

}  // namespace

void UIViewAdventureGotItem::Show() {
    const auto run = ModelAdventure::inst().adventureInfo;
    // ShowRunes and ShowMaterials use the run without a check of their own, so they rely on this
    // one.
    if (!run) return;
    // With 12 finds the first 9 are shown; with 4, just those.
    itemList->Foreach<UIViewItem>(std::min(run->gotitems_size(), kMostItemsShown),
                                  [&](int index, UIViewItem& view) { view.Init(run->gotitems(index), true); });
    ShowRunes();
    ShowMaterials();
    // Set before the first selection, so that the action is already in place when the tab is
    // chosen.
    tagList->SetSelectAction([this](int index) { OnSelectTag(index); });
    tagList->SelectIndex(kItemTab);
    SetActive(true);
}

void UIViewAdventureGotItem::ShowRunes() {
    const auto run = ModelAdventure::inst().adventureInfo;
    runeList->Show<Image>(run->runeinfos(), [this](Image& icon, const adventure::RuneInfo& info) {
        const auto rune = RuneConfig::GetItem(info.runeid());
        if (!rune) return icon.SetActive(false);
        icon.SetSprite(rune->picture);
        // Beside the drawer, so that it does not cover the other runes.
        const Tip tip = Tip::Rune(rune->id, info.level());
        SetTip(icon, Tip{tip.popup, [this, tip](Node&) { return tip.params(node()); }});
    });
}

void UIViewAdventureGotItem::ShowMaterials() {
    const auto hero = HeroConfig::GetItem(ModelAdventure::inst().adventureInfo->heroinfo().heroid());
    if (!hero) return buffList->HideAll();
    // Both fields of the hero's row are item ids, hence two icons, whatever the run has found so
    // far.
    buffList->Show<Image>(std::array{hero->dmgneed, hero->hpneed}, [](Image& icon, int itemId) {
        Reward::OfItem(GameConst::ItemType::Item, itemId).Show(icon, icon.node());
    });
}

void UIViewAdventureGotItem::OnSelectTag(int index) {
    item->SetActive(index == kItemTab);
    buff->SetActive(index == kBuffTab);
}

void UIViewAdventureGotItem::Describe(Schema& schema) const {
    BIND_FIELDS(item, buff, itemList, runeList, buffList, tagList);
}
