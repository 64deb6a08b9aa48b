// How much gold the village makes and can store. Takes {anchor}.
#pragma once

#include "game/ui/common/tips/PanelTipsBase.h"

class Label;

class PanelTipsGold : public PanelTipsBase {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    Handle<Label> textHour, textCapacity;
};
