// Asks whether to keep or drop the hero of a finished run.
#pragma once

#include "game/ui/adventure/heroground/FighterSheet.h"

class Button;

class PanelHeroGroundSave : public FighterSheet<UIPanel> {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void OnSaveClick();
    void Decide(bool keep);

    Handle<Button> btnSave, btnGiveUp;
};
