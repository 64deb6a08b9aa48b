// The runes that came out of opened boxes, the most precious first. Opened with [std::vector<int> rune ids].
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"

// A group of equal runes.
struct RuneDataItem {
    int runeId = 0;
    int count = 0;
};

class PanelRuneGet : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    Handle<UIList> runeList;
};
