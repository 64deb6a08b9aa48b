// The base of the three rune screens: a paged list of stones under three sort tags.
#pragma once

#include "framework/ui/UIPanel.h"
#include "framework/ui/UISelectorList.h"
#include "game/ui/heroes/runes/RuneOrder.h"

class RuneList;

class RuneListPanel : public UIPanel {
public:
    void Describe(Schema& schema) const override;

protected:
    // The last tag sorts by rarity too, and filters in a way of each screen's own.
    enum Tag { kNoTag = -1, kLevelTag, kRarityTag, kFilterTag };

    void OnCreate() override;

    virtual void OnTagClick(int index) = 0;
    // The direction has changed: draws the list again from its first page.
    virtual void OnDirectionFlipped() = 0;

    void SetSort(int tag, bool descending);
    // The order that the tag and the arrow ask for.
    RuneOrder order() const { return {.byLevel = _sort_type == kLevelTag, .descending = _sort_big}; }

    Handle<RuneList> runeList;
    Handle<UISelectorList> tagList;
    int _sort_type = kNoTag;

private:
    void OnSelecterClick(int arrow);
    void TurnArrow(Node& arrow) const;

    Handle<Node> imgArrow0, imgArrow1;
    bool _sort_big = true;
};
