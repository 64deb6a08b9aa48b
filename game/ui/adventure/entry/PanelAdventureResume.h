// Offers to revive the fallen hero for a potion, once in a run.
#pragma once

#include "framework/ui/UIPanel.h"

class Button;
class Label;

class PanelAdventureResume : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void AddListeners() override;
    void OnConfirmClick();
    void OnGiveUpClick();
    void OnAnswer(bool isRevived);

    Handle<Label> textCount;
    Handle<Button> btnConfirm, btnGiveUp;
};
