// The player's account: currencies, buildings, heroes, inventory, and the calendar of gifts and daily rewards.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/ModelBase.h"
#include "game/models/Record.h"
#include "game/tables/GiftConfig.h"
#include "platform/base/Event.h"
#include "protocol/player.pb.h"

// Queries give copies: ask again after an event. Before the server has sent the account, its patches are ignored.
class ModelPlayer : public ModelBase<ModelPlayer> {
public:
    // The gold of all buildings together.
    struct Yield {
        int64_t perHour = 0;
        int64_t capacity = 0;
    };

    Record<player::PlayerInfo> info;

    // The whole account arrived again: after a reconnect, or with a new day, which renews its daily parts.
    Event<> onInfoUpdate;
    Event<> onCoinUpdate;
    Event<int> onHeroUpdate;  // the hero's id
    Event<int> onNewHero;
    Event<> onRuneStoneCompound;
    Event<> onEmployeeUpdate;
    Event<> onBoxUpdate;
    Event<> onNameChange;
    Event<std::vector<int>> onOpenRuneBox;  // the ids of the runes found
    Event<> onBuildingUpdate;
    Event<> onFirstChargeUpdate;
    Event<> onMonthCardUpdate;
    Event<> onSignInUpdate;
    Event<> onRuneStonesUpdate;
    Event<> onGiftUpdate;
    Event<> onFirstPayUpdate;

    int reTime = 0;   // seconds until the online-time gift may be claimed
    int giftId = -1;  // that gift: -1 until the account arrives, 0 when all are claimed

    void Init() override;

    // Buildings. A listener is called with the building's new record, before onBuildingUpdate.
    template <class Owner, class Handler>
    void AddBuildingListener(int id, Owner* owner, Handler handler) {
        _buildingLisetnerDict[id].Subscribe(owner, std::move(handler));
    }
    void RemoveBuildingListener(int id, const Object* owner);
    Record<player::BuildingInfo> GetBuildingInfo(int id) const;
    bool IsBuildingUnlock(int id) const;
    float GetBuildingEffect(int buildingId) const;
    Yield GetVillageYield() const;
    int GetBuildingGold() const;
    bool CanC2SReceiveGold() const { return GetBuildingGold() > 0; }
    void C2SUnlockBuilding(int id);
    void C2SUpgradeBuilding(int id);
    void C2SReceiveGold(int sdouble);

    // Heroes and mercenaries.
    bool IsHeroUnlock(int heroId) const;
    Record<player::PlayerHero> GetHeroInfo(int heroId) const;
    bool IsHeroBuildingUnlock(int heroId) const;
    int GetHeroBuildingId(int heroId) const;
    Record<player::EmployeeInfo> GetEmployeeInfo(int id) const;
    // `id` is the building that houses the hero.
    void C2SUnlockHero(int id, int heroId);
    void C2SUpgradeHero(int heroId, bool isDmg);
    void C2SUnlockEmployee(int id);
    void C2SUpgradeEmployee(int employeeId);
    void C2SEquipEmployee(int heroId, int employeeId);

    // Rune stones, boxes and items.
    Record<player::RuneStoneInfo> GetRuneStoneInfo(int guid) const;
    int GetItemCount(int id) const;
    int GetRuneBoxCount(int id) const;
    void C2SEquipRuneStone(int heroId, int guid);
    // Merges the stones of `list` into the stone `guid`.
    void C2SRuneStoneCompound(const std::vector<player::RuneStoneInfo>& list, int guid);
    void C2SRuneCompoundOnekey();
    void C2SBuyRuneBox(int boxId, int count);
    void C2SOpenRuneBox(int boxId);
    void C2SOpenAllRuneBox();

    void C2SChangeName(const std::string& name);
    void C2SBuyGold(int gold);

    // Gifts, sign-in, month cards and top-ups.
    std::vector<GiftConfig::Row> getTypeList(int type) const;
    bool isGiftGet(int id) const;
    void updateTime();
    // The first online-time gift that is not claimed, or -1.
    int getGiftCanGetId() const;
    // Calendar days since the first purchase; 4 when that lies further back than the last month.
    int getFirstChargeDay() const;
    // Absent when the card is not owned or has run out.
    Record<player::MonthCard> GetMonthCard(int id) const;
    bool CanReceiveMonthCard(const Record<player::MonthCard>& monthCard) const;
    bool CanReceiveMonthCard() const;
    bool CanSignIn() const;
    bool IsFirstCharge(int cfgId) const;
    bool IsFirstRecharge() const;
    void C2SGetGiftRewards(int id, int heroId, int ddouble);
    void C2SReceiveGift();
    void C2SSignIn(int num);
    void C2SReceiveMonthCard(int id);
    void C2SGetGiftWithCode(const std::string& code);

private:
    template <class Push>
    void ListenOnceKnown(void (ModelPlayer::*handler)(const Push&));
    void CountDownGift();

    void S2CPlayerInfo(const player::S2CPlayerInfo& msg);
    void S2CUpdatePlayerCoin(const player::S2CUpdatePlayerCoin& msg);
    void S2CUpdateBuilding(const player::S2CUpdateBuilding& msg);
    void S2CUpdateHero(const player::S2CUpdateHero& msg);
    void S2CUpdateRuneStone(const player::S2CUpdateRuneStone& msg);
    void S2CRemoveRuneStone(const player::S2CRemoveRuneStone& msg);
    void S2CRuneStoneCompound(const player::S2CRuneStoneCompound& msg);
    void S2CUpdateEmployee(const player::S2CUpdateEmployee& msg);
    void S2CUpdateItem(const player::S2CUpdateItem& msg);
    void S2CUpdateBox(const player::S2CUpdateBox& msg);
    void S2CBuyRuneBox(const player::S2CBuyRuneBox& msg);
    void S2CChangeName(const player::S2CChangeName& msg);
    void S2CGiftCenter(const player::S2CGiftCenter& msg);
    void S2COpenRuneBox(const player::S2COpenRuneBox& msg);
    void S2CChargeSuccess(const player::S2CChargeSuccess& msg);
    void S2CUpdateFirstCharge(const player::S2CUpdateFirstCharge& msg);
    void S2CUpdateMonthCard(const player::S2CUpdateMonthCard& msg);
    void S2CUpdateSignInInfo(const player::S2CUpdateSignInInfo& msg);
    void S2CUpdateRuneStones(const player::S2CUpdateRuneStones& msg);
    void S2CUpdateGiftInfo(const player::S2CUpdateGiftInfo& msg);
    void S2CUpdateGeneralGoods(const player::S2CUpdateGeneralGoods& msg);
    void S2CUpdateGiftWithCode(const player::S2CUpdateGiftWithCode& msg);

    std::map<int, Event<player::BuildingInfo>> _buildingLisetnerDict;
};
