// The settings: sound, language and account, and the ways out of a run or a battle. Opened with [SettingType].
#pragma once

#include "framework/ui/UIPanel.h"

class Button;
class DropDown;
class Label;
class Toggle;

class PanelGameSetting : public UIPanel {
public:
    enum class SettingType { Battle, Adventure, Main };

    void OnOpen(const Params& param) override;
    void OnCopyAccountClick();
    void ChangeAccount();

    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void OnBtnLeaveClick();
    void OnBtnGiveupClick();
    void OnBtnSuicideClick();
    void chooseLanguage(const std::string& caption);

    Handle<Toggle> toggleMusic, toggleSound;
    Handle<Button> btnClose, btnLeave, btnGiveup, btnSuicide, btnCopyAccount, btnExit;
    Handle<Node> version;
    Handle<Label> txtVersion, txtAccount;
    Handle<DropDown> box;
    SettingType _type = SettingType::Main;
};
