// An adventure area. Takes {anchor, area id}.
#pragma once

#include "game/ui/common/tips/PanelTipsBase.h"

class Label;

class PanelTipsAdventure : public PanelTipsBase {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    Handle<Label> textName, textDepth, textCorrupt;
};
