// The popup that lists a side's tokens: all of them, the buffs or the debuffs.
#pragma once

#include "framework/ui/UISelectorList.h"
#include "game/models/Record.h"
#include "protocol/battle.pb.h"

class BuffView : public Component {
public:
    // The list is that of the moment at which it opens or a tab is chosen.
    void OpenView(Record<battle::BattleInfo> battle, int side);
    void OnClose() { SetActive(false); }

    void Describe(Schema& schema) const override;

private:
    void OnTagClick2(int index);
    void refreshData();
    void InitView();

    Handle<UIList> viewList;
    Handle<UISelectorList> tagList;
    Handle<Node> emptyNote;

    int _tabId = 0;
    std::vector<battle::BattleToken> tokenlist;
    Record<battle::BattleInfo> _battle;
    int _side = 0;
};
