/*
 * Holds the current run and turns the server's pushes into changes that a map can show one at a
 * time. The run itself changes at once, while arriving and leaving cells wait in two queues until
 * TakeAddedCell and TakeRemovedCell hand them out. Between whole runs, cellCacheList follows what
 * has been handed out, not what the run holds. Requests leave adventureInfo alone; the push
 * handlers change it.
 */
#include "game/models/ModelAdventure.h"

#include <limits>

#include "framework/ui/PanelManager.h"
#include "game/core/GameStateManager.h"
#include "game/core/ModelMessage.h"
#include "game/core/VelmoraSDK.h"
#include "game/models/KeyedList.h"
#include "game/models/ModelBattle.h"
#include "game/models/ModelGuide.h"
#include "game/models/ModelPlayer.h"
#include "game/models/Requests.h"
#include "game/tables/AdvanAreaConfig.h"
#include "game/tables/AdventureIds.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/XianjiConfig.h"
#include "platform/base/Math.h"

using adventure::CellInfo;

namespace {

constexpr std::string_view kRunFailedEvent = "act_fail_map{0}_{1}";

std::string HeroName(int heroId) {
    const auto hero = HeroConfig::GetItem(heroId);
    return hero ? hero->name : "";
}

// An empty queue gives an empty record, which the callers test before they touch cellCacheList.
Record<CellInfo> TakeFront(std::deque<CellInfo>& queue) {
    if (queue.empty()) return {};
    Record<CellInfo> cell = std::move(queue.front());
    queue.pop_front();
    return cell;
}

}  // namespace

void ModelAdventure::Init() {
    Listen(&ModelAdventure::S2CAdventureLevel);
    Listen(&ModelAdventure::S2CEnterAdventure);
    Listen(&ModelAdventure::S2CAdventureInfo);
    Listen(&ModelAdventure::S2CDoOption);
    Listen(&ModelAdventure::S2CAdventureFail);
    Listen(&ModelAdventure::S2CUpdateAdventureInfo);
    Listen(&ModelAdventure::S2CAdventureWin);
    Listen(&ModelAdventure::S2CAdventureOffering);
    Listen(&ModelAdventure::S2CResetCells);
    Listen(&ModelAdventure::S2CAdventureResume);
    Listen(&ModelAdventure::S2CWinBattleCell);
    Listen(&ModelAdventure::S2CPauseAdventure);
}

// The cells on the map

Record<CellInfo> ModelAdventure::TakeRemovedCell() {
    const auto cell = TakeFront(removeCellQueue);
    // The cell leaves the cache only now, when the map takes it, so the cache still holds cells
    // whose departure is waiting.
    if (cell) KeyedList::Remove(cellCacheList, &CellInfo::guid, cell->guid());
    return cell;
}

Record<CellInfo> ModelAdventure::TakeAddedCell() {
    const auto cell = TakeFront(addCellQueue);
    if (cell) cellCacheList.push_back(*cell);
    return cell;
}

// A whole run replaces what the map still had to animate: a queued arrival that the new row already holds would be
// shown twice, and queued departures would swell the count of cells to come.
void ModelAdventure::StartShowing(Record<adventure::AdventureInfo> run) {
    adventureInfo = std::move(run);
    cellCacheList = KeyedList::ToVector(adventureInfo->cellinfos());
    removeCellQueue.clear();
    addCellQueue.clear();
}

// Compares by guid against the old run, so adventureInfo must not be replaced before this. From
// cells 1, 2, 3 to 2, 3, 4, cell 1 is queued to leave, 4 to arrive, and 2 and 3 are refreshed in
// place.
void ModelAdventure::QueueCellChanges(const adventure::AdventureInfo& next) {
    for (const auto& cell : adventureInfo->cellinfos())
        if (!KeyedList::Contains(next.cellinfos(), &CellInfo::guid, cell.guid())) QueueRemoval(cell);

    // A cell still waiting to arrive arrives as it is now, not as it was when it joined.
    for (const auto& cell : next.cellinfos()) {
        KeyedList::Replace(cellCacheList, &CellInfo::guid, cell);
        if (KeyedList::Contains(adventureInfo->cellinfos(), &CellInfo::guid, cell.guid()))
            KeyedList::Replace(addCellQueue, &CellInfo::guid, cell);
        else
            addCellQueue.push_back(cell);
    }
}

// A cell that leaves before the map has shown it is taken off the arrivals: queued as a departure instead, it would
// find nothing to remove and then arrive after all, and stay on the map.
void ModelAdventure::QueueRemoval(const CellInfo& cell) {
    if (!KeyedList::Remove(addCellQueue, &CellInfo::guid, cell.guid())) removeCellQueue.push_back(cell);
}

// Compares with the old run, so it too must run before the replacement. A level gain hides the
// health gain: level 2 to 3 with hp 50 to 80 sets isLevelUp and leaves isAddHp false.
void ModelAdventure::NoteGains(const adventure::AdventureInfo& next) {
    const auto& hero = adventureInfo->heroinfo();
    if (next.heroinfo().hp() > hero.hp()) isAddHp = true;
    if (next.heroinfo().level() > hero.level()) {
        isLevelUp = true;
        isAddHp = false;
    }
    // Also covers spending: from 100 to 70 coins gives -30. The subtraction is done in 64 bits, so
    // it cannot overflow. An unchanged amount keeps the earlier addCoint.
    if (next.coin() != adventureInfo->coin()) addCoint = Saturated(int64_t{next.coin()} - adventureInfo->coin());
}

// Reads the run, so callers that end it must report first; without a run nothing is reported.
void ModelAdventure::TrackRun(std::string_view eventPattern) const {
    if (!adventureInfo) return;
    VelmoraSDK::inst().Report(Format(eventPattern, adventureInfo->id(), HeroName(adventureInfo->heroinfo().heroid())));
}

// Queries

bool ModelAdventure::IsUnLock(int id) const { return id <= kFirstAreaId || IsPass(id) || IsPass(id - 1); }

bool ModelAdventure::IsPass(int id) const {
    const auto progress = _levelInfoMap.find(id);
    if (progress == _levelInfoMap.end()) return false;
    const auto area = AdvanAreaConfig::GetItem(id);
    // Passed means exactly equal: with a levelAmount of 10, a boss of 10 passes and 9 does not. An
    // area missing from the table does not count as passed. IsUnLock uses this to open the next
    // area.
    return area && progress->second.boss() == area->levelAmount;
}

Record<adventure::AdventureLevelInfo> ModelAdventure::GetLevelInfo(int id) const {
    const auto progress = _levelInfoMap.find(id);
    if (progress == _levelInfoMap.end()) return {};
    return progress->second;
}

int ModelAdventure::GetTotalScore() const {
    // Added in 64 bits: two scores of 2,000,000,000 would overflow a 32-bit sum before Saturated
    // could narrow it.
    int64_t total = 0;
    for (const auto& [id, progress] : _levelInfoMap) total += progress.score();
    return Saturated(total);
}

int ModelAdventure::GetCardCount() const {
    int64_t total = 0;
    for (const auto& card : adventureInfo->cardinfos()) total += card.count();
    return Saturated(total);
}

bool ModelAdventure::IsOfferingUnlock(const XianjiConfigItem& cfg) const {
    // Zero or less asks for no building. Otherwise a missing building keeps the offering locked,
    // and with a buildingLv of 3, level 2 is too low and level 3 enough.
    if (cfg.building <= 0) return true;
    const auto building = ModelPlayer::inst().GetBuildingInfo(cfg.building);
    return building && building->level() >= cfg.buildingLv;
}

// Pushes

void ModelAdventure::S2CAdventureLevel(const adventure::S2CAdventureLevel& msg) {
    Log::Info("关卡数量：：{0}", msg.levelinfos_size());
    // Areas that the message does not name keep the progress they had.
    for (const auto& progress : msg.levelinfos()) _levelInfoMap[progress.id()] = progress;
}

void ModelAdventure::S2CEnterAdventure(const adventure::S2CEnterAdventure& msg) {
    if (msg.errorcode() != 0) return Log::Error("enter adventure error {0}", msg.errorcode());
    coinAnimCellGuid = kNoCell;
    StartShowing(RecordIf(msg.has_info(), msg.info()));
    if (adventureInfo) GameStateManager::inst().EnterState(GameState::Adventure);
}

void ModelAdventure::S2CAdventureInfo(const adventure::S2CAdventureInfo& msg) {
    StartShowing(RecordIf(msg.has_info(), msg.info()));
}

void ModelAdventure::S2CDoOption(const adventure::S2CDoOption& msg) {
    if (msg.errorcode() != 0) Log::Error("adventure option error {0}", msg.errorcode());
}

void ModelAdventure::S2CAdventureFail(const adventure::S2CAdventureFail&) {
    if (!adventureInfo) return;
    // The report and the event both come before the run is cleared, so listeners can still read
    // it.
    TrackRun(kRunFailedEvent);
    onAdventureFailed.Raise();
    adventureInfo = nullptr;
    coinAnimCellGuid = kNoCell;
}

void ModelAdventure::S2CUpdateAdventureInfo(const adventure::S2CUpdateAdventureInfo& msg) {
    if (!adventureInfo || !msg.has_info()) return;
    QueueCellChanges(msg.info());
    NoteGains(msg.info());
    adventureInfo = msg.info();
    onUpdateInfo.Raise();
    onUpdateCoin.Raise(coinNum);
}

void ModelAdventure::S2CAdventureWin(const adventure::S2CAdventureWin& msg) {
    const auto run = adventureInfo;
    if (!run) return;
    TrackRun("act_clear_map{0}_{1}");
    auto& panels = PanelManager::inst();
    panels.OpenPanel("PanelAdventureVictory",
                     {msg.score(), KeyedList::ToVector(run->gotitems()), KeyedList::ToVector(run->cardinfos()),
                      run->heroinfo().heroid(), run->advloginfo().killcount()});
    // A guide run gets no monster panel, even when the message lists monsters.
    if (!msg.monsters().empty() && !run->isguide())
        panels.OpenPanel("PanelUnlockMonster", {KeyedList::ToVector(msg.monsters())});
    adventureInfo = nullptr;
}

void ModelAdventure::S2CAdventureOffering(const adventure::S2CAdventureOffering& msg) {
    onAdventureOffering.Raise(msg.id());
}

void ModelAdventure::S2CResetCells(const adventure::S2CResetCells&) {
    if (!adventureInfo) return;
    for (const auto& cell : adventureInfo->cellinfos()) QueueRemoval(cell);
    // With the cells gone from the run, QueueCellChanges treats each cell of the next update as an
    // arrival, even one whose guid was here before.
    adventureInfo.Edit().clear_cellinfos();
}

// A revive or a pause of no run would open the map of nothing, or leave the screen the player is on.
void ModelAdventure::S2CAdventureResume(const adventure::S2CAdventureResume& msg) {
    // A refusal is let through without a run, so that BattleEnd is still called.
    if (msg.result() && !adventureInfo) return;
    onAdventureResume.Raise(msg.result());
    if (!msg.result()) {
        adventureInfo = nullptr;
        ModelBattle::inst().BattleEnd();
    } else if (adventureInfo->resumecount() < std::numeric_limits<int32_t>::max()) {
        adventureInfo.Edit().set_resumecount(adventureInfo->resumecount() + 1);
    }
}

void ModelAdventure::S2CWinBattleCell(const adventure::S2CWinBattleCell& msg) { coinAnimCellGuid = msg.guid(); }

void ModelAdventure::S2CPauseAdventure(const adventure::S2CPauseAdventure&) {
    if (!adventureInfo) return;
    // A paused run makes the login screen's StateAfterLogin choose Main, the same state that is
    // entered here.
    adventureInfo.Edit().set_ispause(true);
    GameStateManager::inst().EnterState(GameState::Main);
}

// Requests

void ModelAdventure::C2SEnterAdventure(int id, int heroId) {
    // Both tests are needed: IsUnLock alone accepts the id after a passed area even when the table
    // has no area there.
    if (!AdvanAreaConfig::GetItem(id) || !IsUnLock(id)) return;
    // The run begins only when S2CEnterAdventure arrives; the report below goes out on the
    // request, whether or not the server accepts.
    Send<adventure::C2SEnterAdventure>(id, heroId);

    coinAnimCellGuid = kNoCell;
    const std::string hero = HeroName(heroId);
    Log::Info("进入冒险的英雄为：：{0}", hero);
    VelmoraSDK::inst().Report(Format("act_enter_map{0}_{1}", id, hero));
}

void ModelAdventure::C2SDoOption(int guid, int optionIndex) { Send<adventure::C2SDoOption>(guid, optionIndex); }

void ModelAdventure::C2SGiveUpAdventure() {
    // Until the tutorial is finished nothing is sent or reported. The run stays in adventureInfo
    // until a push ends it.
    if (!Require(ModelGuide::inst().IsFinished(), Text::CannotLeaveRunInTutorial)) return;
    Send<adventure::C2SGiveUpAdventure>();
    TrackRun(kRunFailedEvent);
}

void ModelAdventure::C2SPauseAdventure() {
    if (Require(ModelGuide::inst().IsFinished(), Text::CannotLeaveRunInTutorial)) Send<adventure::C2SPauseAdventure>();
}

// Takes a card's guid where the upgrade and delete requests take a card id; both are plain ints,
// so the compiler catches no mix-up.
void ModelAdventure::C2SAdventureChooseCard(int cellGuid, int cardGuid) {
    Send<adventure::C2SAdventureChooseCard>(cellGuid, cardGuid);
}

void ModelAdventure::C2SAdventureUpgradeCard(int cellGuid, int cardId) {
    Send<adventure::C2SAdventureUpgradeCard>(cellGuid, cardId);
}

void ModelAdventure::C2SAdventureDeleteCard(int cellGuid, int cardId) {
    Send<adventure::C2SAdventureDeleteCard>(cellGuid, cardId);
}

void ModelAdventure::C2SAdventureUpgradeAward(int cardId) { Send<adventure::C2SAdventureUpgradeAward>(cardId); }

void ModelAdventure::C2SAdventureOffering() { Send<adventure::C2SAdventureOffering>(); }

void ModelAdventure::C2SUseAbility(int param1) { Send<adventure::C2SUseAbility>(param1); }

void ModelAdventure::C2SEquipCard(int cardId, bool isEquip) { Send<adventure::C2SEquipCard>(cardId, isEquip); }

// Sends either choice; the higher count or the end of the run follows in S2CAdventureResume.
void ModelAdventure::C2SAdventureResume(bool isResume) { Send<adventure::C2SAdventureResume>(isResume); }
