/*
 * Shows the player's rune stones as a filtered, sorted list beside the details of one stone, and
 * starts merges into that stone. A tap in the list leads to RefreshInfo, which sets _curInfo; most
 * other steps ask shownGuid() for the stone in detail. Merging runs through PanelRuneStoneUpgrade,
 * which gets two callbacks: one previews the experience of the chosen materials, the other sends
 * the request. The result comes back through the model's events, which fetch the record anew and
 * redraw both halves.
 */
#include "game/ui/heroes/runes/PanelRuneStone.h"

#include "game/models/ModelPlayer.h"
#include "game/rules/RuneRules.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/RuneConfig.h"
#include "game/tables/RuneUtil.h"
#include "game/tables/Text.h"
#include "game/ui/common/Labels.h"
#include "game/ui/heroes/runes/PanelRuneStoneUpgrade.h"
#include "game/ui/heroes/runes/RuneList.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

using player::RuneStoneInfo;

namespace {

constexpr int kTopLevelText = 2309;

// Gives 0 where no experience is needed, which avoids a division by zero. The share is not capped
// here: 50 of 200 gives 0.25, but 300 of 200 gives 1.5.
float ShareOfLevel(const RuneStoneInfo& stone, int64_t exp) {
    const int need = RuneUtil::GetRuneMaxExp(stone);
    return need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 0;
}

bool IsForHero(const RuneStoneInfo& stone, int heroId) {
    const auto rune = RuneConfig::Find(stone.id());
    return rune && RuneRules::SuitsHero(*rune, heroId);
}

}  // namespace

void PanelRuneStone::OnCreate() {
    RuneListPanel::OnCreate();
    btnCompoundOnekey->onClick.Subscribe(this, [] { ModelPlayer::inst().C2SRuneCompoundOnekey(); });
    heroList->SetSelectAction([this](int index) { OnSelectHero(index); });
    ShowHeroNames(*heroList);
}

// After a merge the stone in detail stays there with its new values; after a general update the
// detail is cleared.
void PanelRuneStone::AddListeners() {
    ModelPlayer::inst().onRuneStoneCompound.Subscribe(this, [this] { OnStonesChanged(shownGuid()); });
    ModelPlayer::inst().onRuneStonesUpdate.Subscribe(this, [this] { OnStonesChanged(kNoRuneStone); });
}

void PanelRuneStone::OnOpen(const Params& param) {
    RuneListPanel::OnOpen(param);
    RefreshInfo(nullptr);
    // Selecting the tag runs OnTagClick, which draws the list, so this comes last.
    tagList->SelectIndex(kLevelTag);
}

void PanelRuneStone::OnClose() {
    // The merge screen works for this panel, so it is closed first.
    PanelManager::inst().ClosePanel<PanelRuneStoneUpgrade>();
    RuneListPanel::OnClose();
}

// The record is fetched again by guid, because _curInfo may hold old values. The detail goes
// first: shownGuid() in the next step reads what RefreshInfo has set.
void PanelRuneStone::OnStonesChanged(int guidInDetail) {
    RefreshInfo(ModelPlayer::inst().GetRuneStoneInfo(guidInDetail));
    RefreshList(shownGuid(), /*stayPage=*/true);
}

void PanelRuneStone::OnTagClick(int index) {
    // A tap on the current tag keeps the direction, the filter, the page and the stone in detail.
    if (index == _sort_type) return RefreshList(shownGuid(), /*stayPage=*/true);
    SetSort(index, /*descending=*/true);
    RefreshInfo(nullptr);
    if (index == kFilterTag)
        groupHero->SetActive(true);
    else
        ChooseHero(kAllHeroes);
    RefreshList(kNoRuneStone, /*stayPage=*/false);
}

void PanelRuneStone::OnHeroTagSelectClick() { groupHero->SetActive(!groupHero->activeSelf()); }

void PanelRuneStone::OnSelectHero(int index) {
    // A second tap on the chosen hero lifts the filter.
    ChooseHero(index == _curSelectHeroIndex ? kAllHeroes : index);
    RefreshList(kNoRuneStone, /*stayPage=*/false);
}

void PanelRuneStone::ChooseHero(int index) {
    _curSelectHeroIndex = index;
    // MarkIndex, since SelectIndex would call OnSelectHero again, which would find the index
    // already chosen and lift the filter at once.
    heroList->MarkIndex(index);
    groupHero->SetActive(false);
    txtHeroSelect->SetText(HeroFilterName(index));
}

void PanelRuneStone::RefreshList(int guid, bool stayPage) {
    RuneStones stones = OwnedRuneStones();
    if (_curSelectHeroIndex != kAllHeroes) {
        // The index is a position in HeroConfig::list(), so the names in heroList must stand in
        // the same order.
        const int heroId = HeroConfig::list()[_curSelectHeroIndex]->id;
        std::erase_if(stones, [=](const RuneStoneInfo& stone) { return !IsForHero(stone, heroId); });
    }
    // order() returns a new value, so putting worn stones first affects this list and not the
    // other screens.
    RuneOrder wornFirst = order();
    wornFirst.wornFirst = true;
    wornFirst.Sort(stones);
    const RuneStoneAction showInDetail = [this](const RuneStoneInfo& stone) { RefreshInfo(stone); };
    runeList->Init(std::move(stones), showInDetail, {}, guid, stayPage);
}

void PanelRuneStone::RefreshInfo(Record<RuneStoneInfo> stone) {
    const auto rune = stone ? RuneConfig::GetItem(stone->id()) : nullptr;
    // A stone without a table row counts as none, so shownGuid() names only a stone that the
    // detail can show. This must precede RefreshAddExp, which reads _curInfo.
    _curInfo = rune ? stone : nullptr;
    detail->SetActive(bool(rune));
    detailHint->SetActive(!rune);
    RefreshAddExp(std::nullopt);
    if (!rune) return;

    const int level = stone->level();
    const bool canGrow = !RuneRules::IsAtTopLevel(*stone);
    textName->SetText(rune->name);
    ShowRarity(*textQua, rune->rarity);
    icon->SetSprite(rune->picture);
    textLevel->SetText(Format("Lv{0}/{1}", level, RuneRules::MaxLevel(rune->id)));
    // At the top level the bar is simply full, whatever experience the record holds.
    imgExp->SetFillAmount(canGrow ? ShareOfLevel(*stone, stone->exp()) : 1);
    textDescCur->SetText(RuneUtil::GetRuneDesc(*rune, level));
    // The server merges nothing into a stone at its top level.
    btnUpgrade->SetUsable(canGrow);
    nextLevel->SetActive(canGrow);
    if (!canGrow) return;
    textNextLevel->SetText(Text::Get(Text::RuneNextLevel, level + 1));
    textDescNext->SetText(RuneUtil::GetRuneDesc(*rune, level + 1));
}

// No value means that no materials are being picked, so the sort tags return; an empty list means
// that none is chosen yet. The gains are added to the stone's own experience: 120 with gains of 30
// and 50 shows 200, and with 400 needed the preview bar stands at 0.5.
void PanelRuneStone::RefreshAddExp(const std::optional<RuneStones>& materials) {
    if (!materials) tagList->SetActive(true);
    btnUpgrade->SetActive(!PanelManager::inst().IsOpen<PanelRuneStoneUpgrade>());
    if (!_curInfo) return imgExpAdd->SetFillAmount(0);

    int64_t exp = _curInfo->exp();
    for (const auto& material : materials.value_or(RuneStones())) exp += RuneRules::MergeGain(*_curInfo, material);
    imgExpAdd->SetFillAmount(ShareOfLevel(*_curInfo, exp));
    textExp->SetText(RuneRules::IsAtTopLevel(*_curInfo) ? Text::Get(kTopLevelText)
                                                        : Format("{0}/{1}", exp, RuneUtil::GetRuneMaxExp(*_curInfo)));
}

void PanelRuneStone::OnBtnUpgrade() {
    // The stone may have gone since it was shown; then the detail is cleared instead of opening
    // the merge screen.
    const auto target = ModelPlayer::inst().GetRuneStoneInfo(shownGuid());
    if (!target) return OnStonesChanged(kNoRuneStone);

    // Hidden while materials are picked; RefreshAddExp without a value shows the tags again.
    tagList->SetActive(false);
    // The other panel keeps the callbacks, so they hold a handle and test it instead of relying on
    // this panel being there.
    const Handle<PanelRuneStone> self = this;
    const PanelRuneStoneUpgrade::Preview preview = [self](const auto& materials) {
        if (self) self->RefreshAddExp(materials);
    };
    // The guid is fixed here, so the merge goes to the stone that the screen was opened for, even
    // if another is in detail by then.
    const PanelRuneStoneUpgrade::Merge merge = [self, guid = target->guid()](const RuneStones& materials) {
        if (self) self->OnRequestCompound(guid, materials);
    };
    // The merge screen reads these by position, so their order matters.
    PanelManager::inst().OpenPanel<PanelRuneStoneUpgrade>({preview, merge, *target});
}

// Only sends the request; the display changes when the model announces the result.
void PanelRuneStone::OnRequestCompound(int targetGuid, const RuneStones& materials) {
    if (ModelPlayer::inst().GetRuneStoneInfo(targetGuid))
        ModelPlayer::inst().C2SRuneStoneCompound(materials, targetGuid);
}

void PanelRuneStone::Describe(Schema& schema) const {
    RuneListPanel::Describe(schema);
    BIND_FIELDS(detail, detailHint, nextLevel, textName, textQua, textLevel, textExp, textDescCur, textDescNext,
                textNextLevel, icon, imgExp, imgExpAdd, btnCompoundOnekey, btnUpgrade, heroList, txtHeroSelect,
                groupHero);
    BIND_ACTIONS(OnBtnUpgrade, OnHeroTagSelectClick);
}
