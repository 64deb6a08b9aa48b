// The monsters that a won run has let loose.
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"

class PanelUnlockMonster : public UIPanel {
public:
    // Takes the monsters' ids.
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    Handle<UIList> list;
};
