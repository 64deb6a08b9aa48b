// The battle screen: two sides and the row of played cards between them. The server decides every rule; the screen
// plays its events back, one at a time. PanelBattleEvents.cpp says what each event does.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "framework/ui/UIPanel.h"
#include "game/models/Record.h"
#include "protocol/battle.pb.h"

class Button;
class CustomHorizontalLayoutGroup;
class Image;
class Label;
class UIFrameAnim;
class ViewBattlePlayerInfo;
class ViewHandCard;

class PanelBattle : public UIPanel {
public:
    Event<battle::BattleResult> onBattleResult;

    std::vector<Handle<ViewBattlePlayerInfo>> players;  // the local side, then the opponent
    Handle<CustomHorizontalLayoutGroup> battleCardList;
    Handle<Node> cardDragRect;  // where a card is dropped to be played

    void OnOpen(const Params& param) override;
    void OnClose() override;

    std::vector<ViewHandCard*> battleCards() const;
    // No event is playing or waiting.
    bool isIdle() const;
    bool isFinished() const;
    // It is the player's move, or the battle is over.
    bool awaitsPlayer() const;

    // Only the hand card at `index` may be dragged; `callback` runs once, when a card is next dropped to be played.
    void LockGuideCard(int index, std::function<void()> callback);
    void SetTrunBtnLock(bool isLock);

    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;
    void AddListeners() override;

private:
    ViewBattlePlayerInfo& self() const;
    void CreateBattle();
    void ShowScenery();
    void RefreshEndTurnButton();

    void OnBattleEvent(const google::protobuf::RepeatedPtrField<battle::BattleEvent>& evts);
    Routine HandleEvent();
    void SetInEvent(bool inEvent);
    // Applies the event; what comes back is its animation, if playback is to wait for one.
    Routine Dispatch(const battle::BattleEvent& evt);
    void SwitchTurn(int turnIndex);
    void UpdateBattleCard(const battle::BattleHandCard& card);
    void ReplaceBattleCard(int guid, const google::protobuf::RepeatedPtrField<battle::BattleHandCard>& cards);
    void FinishBattle(const battle::BattleResult& result);
    void OnBattleReconnect();

    void OnBtnEndTurnClick();
    void OnBtnSettingClick();
    void OnBtnWinClick();

    Handle<Image> backdrop;
    Handle<Button> btnSetting, btnEndTurn, btnWin;
    Handle<Label> textEndTurn;
    Handle<Node> endTurnGlow;  // lit when no move is left
    Handle<UIFrameAnim> selfTurnAnim, enemyTurnAnim;

    Record<battle::BattleInfo> _battleInfo;  // the snapshot that the screen was built from
    std::deque<battle::BattleEvent> _evtsQueue;
    bool _turnBtnLock = false;
};
