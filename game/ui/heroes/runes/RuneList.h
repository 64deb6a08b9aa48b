// A list of rune stones, a page at a time. Its callbacks get the model's present record, and only of stones that the
// player still owns.
#pragma once

#include "framework/ui/UISelectorList.h"
#include "game/ui/heroes/runes/RuneStones.h"

class Label;
class Pager;

class RuneList : public Component {
public:
    // `guid` is the stone to highlight.
    void Init(RuneStones stones, RuneStoneAction onSelect, RuneStoneAction onBtnClick, int guid, bool stayPage);
    // Both stay on the page.
    void Refresh(RuneStones stones, int guid);
    void Refresh(int guid);

    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void Highlight();
    void ActOn(int guid, RuneStoneAction action);

    Handle<UISelectorList> itemList;
    Handle<Pager> pager;
    Handle<Label> textPage;
    Handle<Node> emptyHint;
    int maxCount = 16;
    bool highlightSelects = true;  // highlighting a stone calls back as a tap on it does

    RuneStoneAction _onSelect, _onBtnClick;
    int _guid = kNoRuneStone;
    RuneStones _infoList;
};
