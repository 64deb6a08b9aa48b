/*
 * Shows a list of stones page by page and passes taps on to its owner. Init and both Refresh
 * methods end in the same redraw, which sets the pager, fills the visible entries and highlights
 * _guid. Taps go through ActOn, which looks the stone up in the model first, so a stone that has
 * gone is removed from the list instead of reaching a callback.
 */
#include "game/ui/heroes/runes/RuneList.h"

#include "game/models/ModelPlayer.h"
#include "game/ui/common/layout/Pager.h"
#include "game/ui/heroes/runes/RuneStoneItem.h"
#include "platform/base/Format.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void RuneList::OnCreate() {
    pager->onTurn.Subscribe(this, [this] { Refresh(_guid); });
    // The index counts within the page: with 16 stones a page, index 3 on the second page is stone
    // 16 + 3 = 19.
    itemList->SetSelectAction([this](int index) { ActOn(_infoList.at(pager->first() + index).guid(), _onSelect); });
}

// The callbacks are stored before the redraw, because highlighting may call onSelect at once.
void RuneList::Init(RuneStones stones, RuneStoneAction onSelect, RuneStoneAction onBtnClick, int guid, bool stayPage) {
    _onSelect = std::move(onSelect);
    _onBtnClick = std::move(onBtnClick);
    if (!stayPage) pager->SetPage(0);
    Refresh(std::move(stones), guid);
}

void RuneList::Refresh(RuneStones stones, int guid) {
    _infoList = std::move(stones);
    Refresh(guid);
}

void RuneList::Refresh(int guid) {
    _guid = guid;
    pager->SetItemCount(static_cast<int>(_infoList.size()), maxCount);
    textPage->SetText(Format("{0}/{1}", pager->page() + 1, _infoList.empty() ? 0 : pager->pageCount()));
    emptyHint->SetActive(_infoList.empty());
    itemList->Foreach<RuneStoneItem>(pager->shownCount(), [this](int index, RuneStoneItem& item) {
        item.Init(_infoList[pager->first() + index], [this](const auto& stone) { ActOn(stone.guid(), _onBtnClick); });
    });
    Highlight();
}

void RuneList::Highlight() {
    const auto found = std::ranges::find(_infoList, _guid, &player::RuneStoneInfo::guid);
    // Negative for a stone on an earlier page. A guid that isn't found lands just past the last
    // stone: with 20 stones and the second page starting at 16, that is 4, while the page ends at
    // 3.
    const int index = static_cast<int>(found - _infoList.begin()) - pager->first();
    // Both ignore a place beyond the page.
    if (highlightSelects)
        itemList->SelectIndex(index);
    else
        itemList->MarkIndex(index);
}

// The action is taken by value, since it may call Init and replace the stored callback while it
// runs.
void RuneList::ActOn(int guid, RuneStoneAction action) {
    if (const auto stone = ModelPlayer::inst().GetRuneStoneInfo(guid)) {
        if (action) action(*stone);
        return;
    }
    // The model announces no removal, so this is where the list learns of it.
    std::erase_if(_infoList, [guid](const auto& stone) { return stone.guid() == guid; });
    Refresh(_guid);
}

void RuneList::Describe(Schema& schema) const {
    BIND_FIELDS(itemList, pager, textPage, emptyHint);
    BIND_VALUES(maxCount, highlightSelects);
}
