// One text. Takes {anchor, text}.
#pragma once

#include "game/ui/common/tips/PanelTipsBase.h"

class Label;

class PanelTipsString : public PanelTipsBase {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    // Must be bound through Describe before OnOpen runs, which writes parameter 1 into it.
    Handle<Label> textConent;
};
