// What the dungeon's and the ladder's tables of rank rewards share.
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"
#include "game/ui/adventure/campaigns/RankRewardRow.h"
#include "platform/base/Format.h"

class Label;

class RankRewardPanel : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

protected:
    // Makes one line per row of the table. Table needs a static list() whose rows point to a
    // `rank`, holding the places, and a `reward`, a single amount, so only a line's first amount
    // label gets text.
    template <class Table>
    void ShowDailyRewards() {
        dailyList->Show<RankRewardRow>(
            Table::list(), [](RankRewardRow& item, const auto& row) { item.Init(row->rank, {ToText(row->reward)}); });
    }

    Handle<Label> textRank, textTime;
    Handle<UIList> dailyList;
};
