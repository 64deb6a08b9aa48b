// The player's rune boxes: opens one or all of them, and leads to buying more.
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"

class BoxLight;
class Button;

class PanelRuneBox : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void AddListeners() override;
    void RefreshBoxList();
    void OpenBox(int boxId);
    void OpenAllBoxes();
    void OnOpenRuneIds(const std::vector<int>& runeIds);

    Handle<Button> btnBuy, btnOpen;
    Handle<UIList> boxList;
    Handle<BoxLight> boxLight;

    int _boxId = 0;  // the box that the next reveal shows
};
