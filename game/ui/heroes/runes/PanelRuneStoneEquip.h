// Picks the stone for one rune slot of a hero. Opened with [RuneStones candidates, RuneStoneAction select,
// RuneStoneAction takeOff, int the slot's guid]; the caller equips the stone and closes the picker.
#pragma once

#include "game/ui/heroes/runes/RuneListPanel.h"

class Label;

class PanelRuneStoneEquip : public RuneListPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    static constexpr int kAllEffects = -1;

    void OnCreate() override;
    void OnTagClick(int index) override;
    void OnDirectionFlipped() override { RefreshList(_selectGuid); }
    void OnEffectTagSelectClick();
    void OnSelectEffect(int index);
    void OnSelect(const player::RuneStoneInfo& stone);
    void OnUnequip(const player::RuneStoneInfo& stone);
    void ChooseEffect(int index);
    void RefreshList(int guid, bool stayPage = false);

    Handle<UISelectorList> effectList;
    Handle<Label> txtEffectSelect;
    Handle<Node> groupEffect;

    RuneStones _infoList;
    RuneStoneAction _onSelect, _onUnequip;
    int _selectGuid = kNoRuneStone;
    int _curSelectEffectIndex = kAllEffects;
};
