/*
 * Lets the player gather materials for a target stone and hands them to the opener for merging.
 * Stones move between the offered list and _selectList; changes made by the player pass through
 * OnMaterialsChanged, which drops lost stones, redraws both lists and reports to the preview. The
 * merge itself is left to the opener's callback. When the model announces a merge, the chosen
 * materials are cleared and the target is looked up again.
 */
#include "game/ui/heroes/runes/PanelRuneStoneUpgrade.h"

#include <unordered_map>

#include "game/models/KeyedList.h"
#include "game/models/ModelPlayer.h"
#include "game/rules/RuneRules.h"
#include "game/ui/heroes/runes/RuneList.h"
#include "game/ui/heroes/runes/RuneStoneItem.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"

using player::RuneStoneInfo;

namespace {

// The target counts as one copy, so a single other stone of its kind is kept. With target 7 and
// stones 7, 9, 9, 5 the counts are 2, 2 and 1, and only 5 goes. The target itself must not be
// among the stones, or it would be counted twice.
void KeepDuplicates(RuneStones& stones, int targetRuneId) {
    std::unordered_map<int, int> copies{{targetRuneId, 1}};
    for (const RuneStoneInfo& stone : stones) ++copies[stone.id()];
    std::erase_if(stones, [&](const RuneStoneInfo& stone) { return copies[stone.id()] == 1; });
}

}  // namespace

void PanelRuneStoneUpgrade::OnCreate() {
    RuneListPanel::OnCreate();
    selectList->SetSelectAction([this](int index) { OnSelectList(index); });
    btnCompound->onClick.Subscribe(this, &PanelRuneStoneUpgrade::OnCompoundClick);
}

void PanelRuneStoneUpgrade::AddListeners() {
    ModelPlayer::inst().onRuneStoneCompound.Subscribe(this, &PanelRuneStoneUpgrade::OnRuneStoneCompound);
}

// The parameters may be missing: without a target nothing is offered and the merge button is
// unusable. The tag is selected last, since that draws the lists and calls the preview.
void PanelRuneStoneUpgrade::OnOpen(const Params& param) {
    RuneListPanel::OnOpen(param);
    _callback = param.GetOr<Preview>(0);
    _onCompoundClick = param.GetOr<Merge>(1);
    const auto* target = param.Find<RuneStoneInfo>(2);
    _exceptInfo = target ? std::optional(*target) : std::nullopt;
    tagList->SelectIndex(kLevelTag);
}

void PanelRuneStoneUpgrade::OnClose() {
    RuneListPanel::OnClose();
    if (_callback) _callback(std::nullopt);
}

void PanelRuneStoneUpgrade::OnTagClick(int index) {
    SetSort(index, /*descending=*/false);
    // The materials go back to the list, so the inventory's preview is told: it must not go on adding them up.
    _selectList.clear();
    OnMaterialsChanged(/*stayPage=*/false);
}

void PanelRuneStoneUpgrade::OnSelect(const RuneStoneInfo& stone) {
    // At the limit the stone is not taken, and drawing again without a guid clears its highlight.
    if (_selectList.size() >= RuneRules::kMaxMaterials) return runeList->Refresh(kNoRuneStone);
    _selectList.push_back(stone);
    OnMaterialsChanged(/*stayPage=*/true);
}

// The index is a place in _selectList, which holds because Refresh redraws the row after each
// change.
void PanelRuneStoneUpgrade::OnSelectList(int index) {
    _selectList.erase(_selectList.begin() + index);
    OnMaterialsChanged(/*stayPage=*/true);
}

void PanelRuneStoneUpgrade::OnCompoundClick() {
    // Drops materials that the player no longer owns before the rest are handed over.
    OnMaterialsChanged(/*stayPage=*/true);
    if (_onCompoundClick) _onCompoundClick(_selectList);
}

// The preview is not called here: the inventory listens to the same event and resets its own
// display.
void PanelRuneStoneUpgrade::OnRuneStoneCompound() {
    _selectList.clear();
    Refresh(/*stayPage=*/true);
}

void PanelRuneStoneUpgrade::OnMaterialsChanged(bool stayPage) {
    _selectList = StillOwned(_selectList);
    Refresh(stayPage);
    if (_callback) _callback(_selectList);
}

RuneStones PanelRuneStoneUpgrade::OfferedStones() const {
    if (!_exceptInfo) return {};
    RuneStones stones = OwnedRuneStones();
    KeyedList::Remove(stones, &RuneStoneInfo::guid, _exceptInfo->guid());
    // Copies are counted before the chosen materials are taken out. Otherwise choosing one of two
    // equal stones would leave the other as a single and hide it.
    if (_sort_type == kFilterTag) KeepDuplicates(stones, _exceptInfo->id());
    for (const RuneStoneInfo& material : _selectList) KeyedList::Remove(stones, &RuneStoneInfo::guid, material.guid());

    RuneOrder cheapestFirst = order();
    // With the ascending sort set by a tag, equal first keys then put the lower second key in
    // front.
    cheapestFirst.tiesDescending = false;
    cheapestFirst.Sort(stones);
    return stones;
}

void PanelRuneStoneUpgrade::Refresh(bool stayPage) {
    selectList->Show<RuneStoneItem>(_selectList, [](RuneStoneItem& item, const auto& stone) { item.Init(stone); });
    runeList->Init(OfferedStones(), std::bind_front(&PanelRuneStoneUpgrade::OnSelect, this), {}, kNoRuneStone,
                   stayPage);

    // _exceptInfo is a copy from the opening, so the level is read from the present record; a
    // merge may have brought the stone to its top.
    const auto target = _exceptInfo ? ModelPlayer::inst().GetRuneStoneInfo(_exceptInfo->guid()) : nullptr;
    btnCompound->SetUsable(target && !RuneRules::IsAtTopLevel(*target));
}

void PanelRuneStoneUpgrade::Describe(Schema& schema) const {
    RuneListPanel::Describe(schema);
    BIND_FIELDS(selectList, btnCompound);
}
