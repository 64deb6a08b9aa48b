// The developers' test bench: two fighters are set up by hand, kept in a numbered slot and sent into battle.
#pragma once

#include "framework/ui/UIPanel.h"
#include "game/ui/battle/bench/BattleTestContent.h"

class Button;
class Label;
class ViewBattleTestPlayerInfo;
namespace Framework::UI {
class UIList;
}

class PanelBattleTest : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void OnToggleChanged(int index);
    void OnBtnBeginClick();
    void OnBtnQuitClick();
    bool CheckPlayer(const BattleTestContent::PlayerInfo& info);
    Routine ShowMessage(std::string msg);

    Handle<ViewBattleTestPlayerInfo> self, enemy;
    Handle<Framework::UI::UIList> toggleList;
    Handle<Button> btnBegin, btnQuit;
    Handle<Label> textMsg;
    BattleTestContent _curContent;
    int _index = 0;
};
