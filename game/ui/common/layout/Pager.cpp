/*
 * Every change of page goes through SetPage, which clamps it and redraws the label and the arrows;
 * Turn adds the event for the player's clicks.
 */
#include "game/ui/common/layout/Pager.h"

#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

void Pager::OnCreate() {
    btnLeft->onClick.Subscribe(this, [this] { Turn(-1); });
    btnRight->onClick.Subscribe(this, [this] { Turn(+1); });
    SetPage(0);
}

void Pager::SetItemCount(int64_t count, int perPage) {
    _itemCount = static_cast<int>(std::clamp<int64_t>(count, 0, INT32_MAX));
    // At least 1, because pageCount divides by it.
    _perPage = std::max(1, perPage);
    // Clamps the page to the new count: from page index 4, a list cut to 23 items at 10 per page
    // has 3 pages, so the index becomes 2.
    SetPage(_page);
}

void Pager::SetPage(int page) {
    _page = std::clamp(page, 0, pageCount() - 1);
    if (textPage) textPage->SetText(Format("{0}/{1}", _page + 1, pageCount()));
    ShowArrow(*btnLeft, _page > 0);
    ShowArrow(*btnRight, _page + 1 < pageCount());
}

void Pager::Turn(int step) {
    const int before = _page;
    SetPage(_page + step);
    // At either end the clamp leaves the page unchanged, and no event is raised.
    if (_page != before) onTurn.Raise(_page);
}

void Pager::ShowArrow(Button& arrow, bool leadsOn) const {
    if (hidesArrows)
        arrow.SetActive(leadsOn);
    else
        arrow.SetUsable(leadsOn);
}

void Pager::Describe(Schema& schema) const {
    BIND_FIELDS(btnLeft, btnRight);
    BIND_OPTIONAL_FIELDS(textPage);
    BIND_VALUES(hidesArrows);
    BIND_SIGNALS(onTurn);
}
