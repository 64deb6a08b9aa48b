/*
 * Holds the sort state that the rune screens share and turns taps on tags and arrows into calls of
 * their OnTagClick and OnDirectionFlipped.
 */
#include "game/ui/heroes/runes/RuneListPanel.h"

#include "game/ui/heroes/runes/RuneList.h"
#include "platform/template/Schema.h"

namespace {

constexpr float kHalfTurn = 180;

}  // namespace

void RuneListPanel::OnCreate() {
    UIPanel::OnCreate();
    tagList->SetSelectAction([this](int index) { OnTagClick(index); });
}

// Only stores the order and turns both arrows; the caller redraws the list afterwards.
void RuneListPanel::SetSort(int tag, bool descending) {
    _sort_type = tag;
    _sort_big = descending;
    TurnArrow(*imgArrow0);
    TurnArrow(*imgArrow1);
}

// Both arrows flip the same direction, and the list is redrawn after the flip because order()
// reads it.
void RuneListPanel::OnSelecterClick(int arrow) {
    _sort_big = !_sort_big;
    TurnArrow(arrow == 0 ? *imgArrow0 : *imgArrow1);
    OnDirectionFlipped();
}

void RuneListPanel::TurnArrow(Node& arrow) const { arrow.SetRotation(_sort_big ? kHalfTurn : 0); }

void RuneListPanel::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(runeList, tagList, imgArrow0, imgArrow1);
    BIND_ACTIONS(OnSelecterClick);
}
