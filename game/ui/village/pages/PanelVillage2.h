// The second village page: the arena, the hero square, the leaderboard, the dungeon, the ladder and a shop.
#pragma once

#include "framework/ui/UIPanel.h"

class Button;

class PanelVillage2 : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    // Lifts what the tutorial is talking about above its mask.
    void showGuide();

    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void AddListeners() override;

    Handle<Button> btnArena, btnHeroGround, btnRank, btnDungeon, btnLadder, btnShop;
    Handle<Node> guideMask;
};
