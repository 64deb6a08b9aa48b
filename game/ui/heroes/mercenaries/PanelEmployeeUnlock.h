// Offers one mercenary for hire. Opened with [int mercenary id].
#pragma once

#include "framework/ui/UIPanel.h"

class Button;
class Image;
class Label;

class PanelEmployeeUnlock : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void AddListeners() override;

    Handle<Label> textName, textDesc, textCost;
    Handle<Image> icon;
    Handle<Button> btnUnlock;

    int _id = 0;
};
