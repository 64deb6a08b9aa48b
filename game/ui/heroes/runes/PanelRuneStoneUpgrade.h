// Picks up to four stones to merge into another. Opened with [Preview, Merge, RuneStoneInfo target].
#pragma once

#include <optional>

#include "game/ui/heroes/runes/RuneListPanel.h"

class Button;

class PanelRuneStoneUpgrade : public RuneListPanel {
public:
    // Gets the materials whenever they change, and none once the screen has closed.
    using Preview = std::function<void(const std::optional<RuneStones>& materials)>;
    using Merge = std::function<void(const RuneStones& materials)>;

    void OnOpen(const Params& param) override;
    void OnClose() override;
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void AddListeners() override;
    void OnTagClick(int index) override;
    void OnDirectionFlipped() override { Refresh(/*stayPage=*/false); }
    void OnSelect(const player::RuneStoneInfo& stone);
    void OnSelectList(int index);
    void OnCompoundClick();
    void OnRuneStoneCompound();
    void OnMaterialsChanged(bool stayPage);

    RuneStones OfferedStones() const;
    void Refresh(bool stayPage);

    Handle<UISelectorList> selectList;
    Handle<Button> btnCompound;

    RuneStones _selectList;
    Preview _callback;
    Merge _onCompoundClick;
    std::optional<player::RuneStoneInfo> _exceptInfo;  // the target
};
