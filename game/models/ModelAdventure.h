// The adventure run under way, what its map still has to animate, and the player's progress in each area.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "game/core/ModelBase.h"
#include "game/models/Record.h"
#include "platform/base/Event.h"
#include "protocol/adventure.pb.h"

struct XianjiConfigItem;

class ModelAdventure : public ModelBase<ModelAdventure> {
public:
    static constexpr int kNoCell = -1;

    Record<adventure::AdventureInfo> adventureInfo;

    // The map shows cellCacheList and catches up with the run through TakeRemovedCell and TakeAddedCell.
    std::vector<adventure::CellInfo> cellCacheList;
    std::deque<adventure::CellInfo> removeCellQueue;
    std::deque<adventure::CellInfo> addCellQueue;

    // Hints for the screens, which reset the first three once they have shown them.
    int coinAnimCellGuid = kNoCell;  // the cell from which coins fly when it leaves
    bool isLevelUp = false;
    bool isAddHp = false;
    int addCoint = 0;  // the last change of the run's coins
    int coinNum = 0;

    Event<> onUpdateInfo;
    Event<int> onUpdateCoin;
    Event<> onAdventureFailed;       // raised while the run can still be read
    Event<int> onAdventureOffering;  // the offering's id
    Event<bool> onAdventureResume;   // raised before the answer is applied

    void Init() override;

    // Takes the next cell that left the run out of the queue and out of cellCacheList; absent when there is none.
    Record<adventure::CellInfo> TakeRemovedCell();
    // Moves the next cell that joined the run to the end of cellCacheList; absent when there is none.
    Record<adventure::CellInfo> TakeAddedCell();
    void OnAdventureFaild() { adventureInfo = nullptr; }

    bool IsUnLock(int id) const;
    bool IsPass(int id) const;
    Record<adventure::AdventureLevelInfo> GetLevelInfo(int id) const;
    int getLeaveCount() const { return static_cast<int>(_levelInfoMap.size()); }
    int GetTotalScore() const;
    int GetCardCount() const;
    bool IsOfferingUnlock(const XianjiConfigItem& cfg) const;

    void C2SEnterAdventure(int id, int heroId);
    void C2SDoOption(int guid, int optionIndex);
    void C2SGiveUpAdventure();
    void C2SPauseAdventure();
    void C2SAdventureChooseCard(int cellGuid, int cardGuid);
    void C2SAdventureUpgradeCard(int cellGuid, int cardId);
    void C2SAdventureDeleteCard(int cellGuid, int cardId);
    void C2SAdventureUpgradeAward(int cardId);
    void C2SAdventureOffering();
    // `param1` is the guid of the targeted cell, or 0 for an ability without a target.
    void C2SUseAbility(int param1);
    void C2SEquipCard(int cardId, bool isEquip);
    void C2SAdventureResume(bool isResume);

private:
    void S2CAdventureLevel(const adventure::S2CAdventureLevel& msg);
    void S2CEnterAdventure(const adventure::S2CEnterAdventure& msg);
    void S2CAdventureInfo(const adventure::S2CAdventureInfo& msg);
    void S2CDoOption(const adventure::S2CDoOption& msg);
    void S2CAdventureFail(const adventure::S2CAdventureFail& msg);
    void S2CUpdateAdventureInfo(const adventure::S2CUpdateAdventureInfo& msg);
    void S2CAdventureWin(const adventure::S2CAdventureWin& msg);
    void S2CAdventureOffering(const adventure::S2CAdventureOffering& msg);
    void S2CResetCells(const adventure::S2CResetCells& msg);
    void S2CAdventureResume(const adventure::S2CAdventureResume& msg);
    void S2CWinBattleCell(const adventure::S2CWinBattleCell& msg);
    void S2CPauseAdventure(const adventure::S2CPauseAdventure& msg);

    void StartShowing(Record<adventure::AdventureInfo> run);
    void QueueCellChanges(const adventure::AdventureInfo& next);
    void QueueRemoval(const adventure::CellInfo& cell);
    void NoteGains(const adventure::AdventureInfo& next);
    void TrackRun(std::string_view eventPattern) const;

    std::map<int, adventure::AdventureLevelInfo> _levelInfoMap;
};
