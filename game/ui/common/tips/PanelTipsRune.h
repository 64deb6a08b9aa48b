// A rune at a level, and the heroes who may wear it. Takes {anchor, rune id, level}.
#pragma once

#include "framework/ui/UIList.h"
#include "game/ui/common/tips/PanelTipsBase.h"

struct RuneConfigItem;
class Label;

class PanelTipsRune : public PanelTipsBase {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void ShowWearers(const RuneConfigItem& rune);

    Handle<Label> textName, textRarity, textColor, textDesc;
    Handle<UIList> proList;
};
