// A hero's training and rune slots as a pane of another screen, which says when to redraw it: Widget/HeroPane.
#pragma once

#include "game/ui/heroes/hero/HeroSheet.h"

class UIViewHeroInfo : public HeroSheet<Component> {
public:
    // 0 shows the pane locked and without a name.
    void RefreshHeroInfo(int heroId);
    void Describe(Schema& schema) const override;

private:
    void OnRuneSlotClick(int slot) override;
    void ShowMaterial(Training side, int itemId) override;

    Handle<Label> heroname;
    Handle<Node> lockObj;
    std::vector<Handle<Node>> ownedParts;  // all that only an owned hero has
};
