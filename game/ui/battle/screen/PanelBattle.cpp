/*
 * Builds the battle screen from the model's snapshot and then plays events against it. Incoming
 * batches only join the end of a queue; one endless routine takes the events out, applies each
 * through Dispatch and waits for its animation before the next. The end-turn button is redrawn
 * when playback starts or stops, when the turn moves and when its lock changes. A result marks the
 * screen as finished and hands over to the routing, which may close the screen while FinishBattle
 * is still running.
 */
#include "game/ui/battle/screen/PanelBattle.h"

#include "game/core/AudioManager.h"
#include "game/core/GameStateManager.h"
#include "game/core/UIFrameAnim.h"
#include "game/models/ModelAdventure.h"
#include "game/models/ModelBattle.h"
#include "game/models/ModelGuide.h"
#include "game/tables/AdvanAreaConfig.h"
#include "game/tables/Text.h"
#include "game/ui/battle/BattleText.h"
#include "game/ui/battle/cards/ViewHandCard.h"
#include "game/ui/battle/screen/BattleEventForm.h"
#include "game/ui/battle/screen/BattleResultRoute.h"
#include "game/ui/battle/side/ViewBattlePlayerInfo.h"
#include "game/ui/common/layout/CustomHorizontalLayoutGroup.h"
#include "game/ui/village/hub/PanelGameSetting.h"
#include "platform/template/Schema.h"
#include "platform/time/Tween.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

using EBattleType = ModelBattle::EBattleType;

// In an adventure, floor 3 and above takes Back3, floor 2 takes Back2 and a lower floor the area's
// own picture. An adventure without an area row falls through to the battlefield.
std::string BackdropOf(EBattleType type, const AdvanAreaConfig::Row& area, int floor) {
    if (type == EBattleType::Adventure && area)
        return floor >= 3 ? area->Back3 : floor == 2 ? area->Back2 : area->pictureBackground;
    if (type == EBattleType::Dungeon) return "UI/Textures/BattleDungeon/backdrop.png";
    if (type == EBattleType::Ladder) return "UI/Textures/BattleLadder/backdrop.png";
    return "UI/Textures/BattleField/backdrop.png";
}

}  // namespace

void PanelBattle::OnCreate() {
    UIPanel::OnCreate();
    // Each side gets the other as its opponent: 1 - 0 gives side 1 to side 0, and 1 - 1 gives side
    // 0 to side 1. With fewer than two sides bound, at() throws here rather than later in play.
    for (int index = 0; index < kSideCount; ++index) players.at(index)->Join(*this, index, *players.at(1 - index));
    btnSetting->onClick.Subscribe(this, &PanelBattle::OnBtnSettingClick);
    btnEndTurn->onClick.Subscribe(this, &PanelBattle::OnBtnEndTurnClick);
    btnWin->onClick.Subscribe(this, &PanelBattle::OnBtnWinClick);
}

void PanelBattle::AddListeners() {
    ModelBattle& model = ModelBattle::inst();
    model.onBattleEvent.Subscribe(this, &PanelBattle::OnBattleEvent);
    model.onBattleResult.Subscribe(this, &PanelBattle::FinishBattle);
    model.onBattleReconnect.Subscribe(this, &PanelBattle::OnBattleReconnect);
}

void PanelBattle::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    // Opened again while it shows a battle, it would build a second set of cards and play every event twice.
    if (_battleInfo) return;
    AudioManager::inst().Play("BattleStart");
    CreateBattle();
    ShowScenery();
}

void PanelBattle::OnClose() {
    UIPanel::OnClose();
    Tween::KillAll();
}

void PanelBattle::CreateBattle() {
    const bool hasBattle = ModelBattle::inst().battleInfo->players_size() == kSideCount;
    for (const auto& side : players) side->SetActive(hasBattle);
    btnEndTurn->SetActive(hasBattle);
    if (!hasBattle) return;

    _battleInfo = ModelBattle::inst().battleInfo;
    // A card owned by no side of the battle would index past the two sides.
    for (const auto& card : _battleInfo->battlecards())
        if (IsSide(card.ownerindex())) players[card.ownerindex()]->AddBattleCardView(card, true);
    battleCardList->SetLayoutHorizontal(false);
    // Init gives each side its battle record, and RefreshEndTurnButton returns without drawing as
    // long as the local side has none. The two calls must keep this order.
    for (const auto& side : players) side->Init(_battleInfo);
    RefreshEndTurnButton();

    if (EBattleType(_battleInfo->type()) == EBattleType::Adventure &&
        ModelAdventure::inst().adventureInfo->waitforresume())
        PanelManager::inst().OpenPanel("PanelAdventureResume");
    // Started last, so that no event is played on a half-built screen; events that come in before
    // wait in the queue.
    StartRoutine(HandleEvent());
}

void PanelBattle::ShowScenery() {
    const auto& run = ModelAdventure::inst().adventureInfo;
    const auto area = run ? AdvanAreaConfig::GetItem(run->id()) : nullptr;
    if (area) AudioManager::inst().PlayBGM(area->sound);
    backdrop->SetSprite(BackdropOf(EBattleType(_battleInfo->type()), area, run->curfloor()));
}

ViewBattlePlayerInfo& PanelBattle::self() const { return *players[ModelBattle::SELF_PLAYER_INDEX]; }

std::vector<ViewHandCard*> PanelBattle::battleCards() const { return ViewHandCard::AllIn(battleCardList->node()); }

// An empty queue alone is not enough: while the last event is being animated it has already left
// the queue, and only isInEvent still tells of it.
bool PanelBattle::isIdle() const { return _evtsQueue.empty() && !self().isInEvent; }

// The win button doubles as the finished flag. FinishBattle shows it, and hiding it anywhere else
// would make the screen count as unfinished again.
bool PanelBattle::isFinished() const { return btnWin->node().activeSelf(); }

bool PanelBattle::awaitsPlayer() const {
    return isFinished() || (_battleInfo && isIdle() && self().playerInfo().isinturn());
}

void PanelBattle::LockGuideCard(int index, std::function<void()> callback) {
    self().LockGuideCard(index, std::move(callback));
}

// Playback

void PanelBattle::OnBattleEvent(const google::protobuf::RepeatedPtrField<battle::BattleEvent>& evts) {
    // The events are copied, because playback may reach them many frames after this call.
    _evtsQueue.insert(_evtsQueue.end(), evts.begin(), evts.end());
}

Routine PanelBattle::HandleEvent() {
    while (true) {
        // Set before the event is taken out. A single waiting event turns the flag on, the flag
        // holds through the animation, and the next pass finds the queue empty and turns it off.
        SetInEvent(!_evtsQueue.empty());
        if (!_evtsQueue.empty()) {
            // The event must leave the queue before it is dispatched: a result makes FinishBattle
            // clear the queue, which would destroy an event that is still being read from it.
            const battle::BattleEvent evt = std::move(_evtsQueue.front());
            _evtsQueue.pop_front();
            Routine animation;
            Guarded("battle event", [&] { animation = Dispatch(evt); });
            co_await std::move(animation);
        }
        // Gives the frame back on each pass. Without it, an empty queue would keep this loop
        // spinning and the game would hang.
        co_await NextFrame();
    }
}

void PanelBattle::SetInEvent(bool inEvent) {
    // HandleEvent calls this every frame, so the refreshes below run only when the state really
    // flips.
    if (self().isInEvent == inEvent) return;
    for (const auto& side : players) side->isInEvent = inEvent;
    // Some cards look at what no event of their own side reports: the opponent's hand or health, the graveyard.
    if (!inEvent) self().RefreshHandCards();
    RefreshEndTurnButton();
}

// Turns

void PanelBattle::SwitchTurn(int turnIndex) {
    const bool isOwn = turnIndex == ModelBattle::SELF_PLAYER_INDEX;
    // The turn moves before the lock is lifted, or the end-turn button would be redrawn for the turn that has ended.
    for (const auto& side : players) side->OnTurnChanged(turnIndex);
    // Lifts the lock that a click on the end-turn button has set; until a turn event arrives, the
    // button stays unusable.
    SetTrunBtnLock(false);
    (isOwn ? enemyTurnAnim : selfTurnAnim)->SetActive(false);
    UIFrameAnim& banner = isOwn ? *selfTurnAnim : *enemyTurnAnim;
    banner.Play();
    if (auto* entrance = banner.node().Get<Animator>()) entrance->Play("Enter");
}

void PanelBattle::SetTrunBtnLock(bool isLock) {
    _turnBtnLock = isLock;
    RefreshEndTurnButton();
}

void PanelBattle::RefreshEndTurnButton() {
    // Playback goes on for a pass after the result and ends up here again. Without the finished
    // test the glow that FinishBattle has hidden could be lit once more.
    if (!self().battleInfo || isFinished()) return;
    const bool inTurn = self().playerInfo().isinturn();
    btnEndTurn->SetUsable(inTurn && !_turnBtnLock);
    textEndTurn->SetText(Text::Get(inTurn ? BattleText::EndTurn : BattleText::EnemyTurn));
    // Reads the button's state back, so it has to follow SetUsable. The glow needs the player's
    // own unlocked turn, a quiet queue and no move left.
    endTurnGlow->SetActive(btnEndTurn->interactable() && isIdle() && !self().HasMoveLeft());
}

void PanelBattle::OnBtnEndTurnClick() {
    // Waiting events may still change the turn, so a click is ignored until the queue is empty.
    if (!self().playerInfo().isinturn() || _turnBtnLock || !_evtsQueue.empty()) return;
    // The turn flag falls here, ahead of the server's answer, so a second click already fails the
    // first test above.
    self().LeaveTurn();
    ModelBattle::inst().C2SBattleEndTurn();
    SetTrunBtnLock(true);
}

// Leaving

void PanelBattle::FinishBattle(const battle::BattleResult& result) {
    btnEndTurn->SetActive(false);
    endTurnGlow->SetActive(false);
    btnSetting->SetActive(false);
    // From here isFinished() is true, so listeners of onBattleResult and the routing already see a
    // finished screen.
    btnWin->SetActive(true);
    onBattleResult.Raise(result);
    RouteBattleResult(result);
    // Routing can change the game state and close this screen; the sides and the queue may be
    // touched only if it is still there.
    if (!alive()) return;
    for (const auto& side : players) side->OnBattleOver();
    // Drops whatever was queued behind the result, so that nothing more is played over a finished
    // battle.
    _evtsQueue.clear();
    self().SetBigMode(false, true);
}

void PanelBattle::OnBattleReconnect() {
    // A battle already forgotten would be rebuilt as an empty screen without its win button, with no way out.
    if (!ModelBattle::inst().battleInfo) return;
    // The base's close: the screen's own tweens end with it. Those of other screens go on, or the defeat overlay, which
    // leaves when its fade completes, would stay for good.
    UIPanel::OnClose();
    PanelManager::inst().OpenPanel<PanelBattle>();
}

void PanelBattle::OnBtnSettingClick() {
    PanelManager::inst().OpenPanel<PanelGameSetting>({PanelGameSetting::SettingType::Battle});
}

void PanelBattle::OnBtnWinClick() {
    Log::Info("leaving the battle");
    ModelGuide::inst().ReportTargetUsed();
    GameStateManager::inst().EnterState(GameState::Adventure);
}

void PanelBattle::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(players, battleCardList, cardDragRect, backdrop, selfTurnAnim, enemyTurnAnim);
    BIND_FIELDS(btnSetting, btnEndTurn, btnWin, textEndTurn, endTurnGlow);
}
