// The hub: the purse, a button for each screen, the red points, and the switch between the village pages beneath it.
// Opened with [bool: whether the first page shows].
#pragma once

#include "framework/ui/UIPanel.h"
#include "game/core/DateTime.h"

class Button;
class CoinAnim;
class Image;
class Label;
class UIGuideStep;

class PanelMain : public UIPanel {
public:
    // Turns to the second page as the down button does; for the tutorial.
    std::function<void()> downClick;

    void OnOpen(const Params& param) override;
    void RefreshVillage(bool isVillage1);
    // Places the tutorial's highlights for the current step.
    void checkGuide();
    // Makes the gold point blink once, whatever `msg` says.
    void showTaskGuide(const std::string& msg);
    // The gold button's action without its analytics event.
    void OnBtnGoldClick(bool isTrigger);

    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void AddListeners() override;
    void LinkScreens();

    void RefreshCoin();
    void RefreshName();
    void RefreshReceiveGold();
    void ShowGoldToCollect();
    void RefreshAccount();
    void RefreshRedPoint();
    void RefreshAchieveRed();
    void CheckGiftActive();
    void CheckNewDay();
    static Date Today();
    static bool HasGiftRecord(int id);
    void ShowDailyButtons(bool show);
    void ShowPausedRun();
    void ShowHighlight(size_t index);
    void CheckOpenChangeName();
    void playGold();
    void OnGuideFinished();

    void OnBtnSettingClick();
    void OnBtnAdventureClick();
    void OnBtnProfessionClick();
    void OnBtnUpClick();
    void OnBtnDownClick();
    void OnCollectClick();

    Handle<Label> textDiamond, textGold, textMedicine, textTickets, textName, textReceiveGold;
    Handle<Button> btnSetting, btnTask, btnAdventure, btnProfession, btnRuneStone, btnEmployee, btnCollection,
        btnRuneBox, btnGold, btnAddGold, btnMonthCard, btnSignIn, btnMail, buttonAsk, buttonAchievement, btnCz,
        btnSevenDay, btnUp, btnDown;
    Handle<Image> imgAdventureBtn, imgTaskBtn, goldRedPoint;
    Handle<Node> signInRedPoint, monthCardRedPoint, mailRedPoint, AchievePoint, qrRedPoint, scRedPoint;
    Handle<Node> goldTips, guideMask;
    Handle<CoinAnim> goldAnim;
    std::vector<Handle<UIGuideStep>> guideGroup;
    Date _giftDay;  // the calendar day that the gift buttons last saw
};
