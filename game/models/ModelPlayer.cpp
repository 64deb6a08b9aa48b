/*
 * Holds the client's copy of the player's account and keeps it in step with the server. A request
 * checks what the client can already tell, such as price or top level, then sends a message and
 * leaves the account untouched. The server's pushes do the changing: the full account replaces
 * `info`, later pushes patch one part of it, and most then raise an event for the screens. Patches
 * wait on the full account, which is why most handlers are registered through ListenOnceKnown.
 */
#include "game/models/ModelPlayer.h"

#include "game/core/AudioManager.h"
#include "game/core/GameStateManager.h"
#include "game/core/ModelMessage.h"
#include "game/core/ModelSystem.h"
#include "game/core/VelmoraSDK.h"
#include "game/models/KeyedList.h"
#include "game/models/Requests.h"
#include "game/rules/BuildingRules.h"
#include "game/tables/AtLevel.h"
#include "game/tables/BuildingConfig.h"
#include "game/tables/CardConfig.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/MercenaryConfig.h"
#include "game/tables/PackConfig.h"
#include "game/tables/ShopPrice.h"
#include "platform/base/Math.h"
#include "protocol/Codes.h"

using item::ItemInfo;
using player::BoxInfo;
using player::BuildingInfo;
using player::EmployeeInfo;
using player::PlayerHero;
using player::RuneStoneInfo;

namespace {

// Shared by the single merge and the merge of everything, so both are counted under one event.
constexpr const char* kRuneMergeEvent = "act_runemerge";

}  // namespace

// For a push that patches the account, and so means nothing before the account has arrived.
template <class Push>
void ModelPlayer::ListenOnceKnown(void (ModelPlayer::*handler)(const Push&)) {
    // `info` is tested when a push arrives, not when the handler is registered, so the same
    // registration starts to work as soon as the account is there. Earlier pushes are dropped, not
    // queued.
    Listen<Push>([this, handler](const Push& msg) {
        if (info) (this->*handler)(msg);
    });
}

void ModelPlayer::Init() {
    // Must not go through ListenOnceKnown: this handler is the one that fills `info`, so a guard
    // on it would keep every patch out for good. The other plain registrations below only show a
    // message or raise an event and never touch the account.
    Listen(&ModelPlayer::S2CPlayerInfo);
    ListenOnceKnown(&ModelPlayer::S2CUpdatePlayerCoin);
    ListenOnceKnown(&ModelPlayer::S2CUpdateBuilding);
    ListenOnceKnown(&ModelPlayer::S2CUpdateHero);
    ListenOnceKnown(&ModelPlayer::S2CUpdateRuneStone);
    ListenOnceKnown(&ModelPlayer::S2CRemoveRuneStone);
    Listen(&ModelPlayer::S2CRuneStoneCompound);
    ListenOnceKnown(&ModelPlayer::S2CUpdateEmployee);
    ListenOnceKnown(&ModelPlayer::S2CUpdateItem);
    ListenOnceKnown(&ModelPlayer::S2CUpdateBox);
    Listen(&ModelPlayer::S2CBuyRuneBox);
    ListenOnceKnown(&ModelPlayer::S2CChangeName);
    ListenOnceKnown(&ModelPlayer::S2CGiftCenter);
    Listen(&ModelPlayer::S2COpenRuneBox);
    ListenOnceKnown(&ModelPlayer::S2CChargeSuccess);
    ListenOnceKnown(&ModelPlayer::S2CUpdateFirstCharge);
    ListenOnceKnown(&ModelPlayer::S2CUpdateMonthCard);
    ListenOnceKnown(&ModelPlayer::S2CUpdateSignInInfo);
    ListenOnceKnown(&ModelPlayer::S2CUpdateRuneStones);
    ListenOnceKnown(&ModelPlayer::S2CUpdateGiftInfo);
    ListenOnceKnown(&ModelPlayer::S2CUpdateGeneralGoods);
    Listen(&ModelPlayer::S2CUpdateGiftWithCode);
    // Runs the countdown of the online-time gift, taking one from reTime each second until it
    // reaches 0.
    ModelSystem::onSecond.Subscribe(this, &ModelPlayer::CountDownGift);
}

// The account

void ModelPlayer::S2CPlayerInfo(const player::S2CPlayerInfo& msg) {
    // An absent account reads as an empty one, which would pass for the player's: no gold, heroes or buildings.
    if (!msg.has_info()) return Log::Error("S2CPlayerInfo without an account");
    // Replaces the account as a whole, so nothing patched in earlier survives. It has to come
    // before updateTime, which reads the gifts and online time from `info`.
    info = msg.info();
    Log::Info("gift states: {0}", KeyedList::Describe(info->giftinfos()));
    Log::Info("first top-ups: {0}", KeyedList::Describe(info->firstcharge()));
    if (info->logininfo().dayonlinetime() == 0) VelmoraSDK::inst().afEvent("act_login_first");
    // Comes before the event so that listeners already find giftId and reTime set. A countdown
    // still above 0 is kept, not restarted from the new online time.
    updateTime();
    onInfoUpdate.Raise();
}

void ModelPlayer::S2CUpdatePlayerCoin(const player::S2CUpdatePlayerCoin& msg) {
    // The sounds compare the push with the old balances, so this must stay ahead of the setters
    // below. A fall in either balance is silent, as is any change outside the main state.
    if (GameStateManager::inst().IsInState(GameState::Main)) {
        if (msg.diamond() > info->diamond()) AudioManager::inst().Play("getxuezuan");
        if (msg.gold() > info->gold()) AudioManager::inst().Play("getjinbi");
    }
    // The push carries complete balances, not differences, so each one overwrites what was there.
    auto& account = info.Edit();
    account.set_diamond(msg.diamond());
    account.set_gold(msg.gold());
    account.set_resurgencemedicine(msg.resurgencemedicine());
    account.set_arenatickets(msg.arenatickets());
    account.set_employeecoin(msg.employeecoin());
    onCoinUpdate.Raise();
}

void ModelPlayer::S2CChargeSuccess(const player::S2CChargeSuccess& msg) {
    // Unlike the coin push, this one carries an amount to add. The sum is formed in 64 bits, so
    // 2,147,483,600 plus 100 does not wrap before it is narrowed again.
    info.Edit().set_diamond(Saturated(int64_t{info->diamond()} + msg.diamond()));
    onCoinUpdate.Raise();
}

void ModelPlayer::C2SBuyGold(int gold) {
    if (!Require(info->diamond() >= gold / kGoldPerDiamond, Text::CannotAfford)) return;
    Send<player::C2SBuyGold>(gold);
    ConfirmSent(Text::ExchangeDone);
}

void ModelPlayer::C2SChangeName(const std::string& name) { Send<player::C2SChangeName>(name); }

void ModelPlayer::S2CChangeName(const player::S2CChangeName& msg) {
    // Both refusals return before the account is touched, so the old name stays and onNameChange
    // is not raised.
    if (msg.errorcode() == NameError::Invalid) return ShowToast(Text::NameInvalid);
    if (msg.errorcode() == NameError::Taken) return ShowToast(Text::NameTaken);
    info.Edit().set_name(msg.name());
    onNameChange.Raise();
}

// Buildings

void ModelPlayer::RemoveBuildingListener(int id, const Object* owner) { _buildingLisetnerDict[id].Unsubscribe(owner); }

Record<BuildingInfo> ModelPlayer::GetBuildingInfo(int id) const {
    return KeyedList::Find(info->buildings(), &BuildingInfo::id, id);
}

bool ModelPlayer::IsBuildingUnlock(int id) const {
    return KeyedList::Contains(info->buildings(), &BuildingInfo::id, id);
}

float ModelPlayer::GetBuildingEffect(int buildingId) const { return BuildingRules::Effect(*info, buildingId); }

ModelPlayer::Yield ModelPlayer::GetVillageYield() const {
    // Adds up the table's figures for each building at its current level. A building without a row
    // is skipped, and a level without an entry counts as 0.
    Yield yield;
    for (const auto& building : info->buildings()) {
        const auto row = BuildingConfig::GetItem(building.id());
        if (!row) continue;
        yield.perHour += AtLevel(row->goldGain, building.level()).value_or(0);
        yield.capacity += AtLevel(row->goldWarehouse, building.level()).value_or(0);
    }
    return yield;
}

int ModelPlayer::GetBuildingGold() const {
    // Read once, so that all buildings are measured at the same moment. The total is kept in 64
    // bits and narrowed only at the end.
    const int64_t now = ModelSystem::inst().serverTime;
    int64_t total = 0;
    for (const auto& building : info->buildings())
        if (const auto row = BuildingConfig::GetItem(building.id()))
            total += BuildingRules::WaitingGold(building, *row, now);
    return Saturated(total);
}

void ModelPlayer::C2SUnlockBuilding(int id) { Send<player::C2SUnlockBuilding>(id); }

void ModelPlayer::C2SUpgradeBuilding(int id) {
    const auto building = GetBuildingInfo(id);
    if (!building) return;
    const auto row = BuildingConfig::GetItem(id);
    if (!row) return;
    // Indexed by the current level, this is the price of the next step; no value means there is
    // none.
    const auto price = AtLevel(row->buffCost, building->level());
    // The order matters: the price may be read only after the first test has shown that it exists.
    if (!Require(price.has_value(), Text::BuildingAtTopLevel) || !Require(info->gold() >= *price, Text::NeedMoreGold))
        return;
    PlayPurchaseSound();
    Send<player::C2SUpgradeBuilding>(id);
}

void ModelPlayer::C2SReceiveGold(int sdouble) { Send<player::C2SReceiveGold>(sdouble); }

void ModelPlayer::S2CUpdateBuilding(const player::S2CUpdateBuilding& msg) {
    // An absent building reads as building 0 at level 0, which would be added to the village.
    if (!msg.has_building()) return;
    const auto& building = msg.building();
    // A known building moves to the end of the list, so positions in it do not last from one
    // update to the next. Look buildings up by id.
    KeyedList::MoveToEnd(*info.Edit().mutable_buildings(), &BuildingInfo::id, building);
    Log::Info("building {0} is at level {1}", building.id(), building.level());
    // The account is patched first, so a listener that queries the model sees the new level. An id
    // nobody listens to gets an empty event here, which does nothing.
    _buildingLisetnerDict[building.id()].Raise(building);
    onBuildingUpdate.Raise();
}

// Heroes

bool ModelPlayer::IsHeroUnlock(int heroId) const {
    return KeyedList::Contains(info->heroes(), &PlayerHero::id, heroId);
}

Record<PlayerHero> ModelPlayer::GetHeroInfo(int heroId) const {
    return KeyedList::Find(info->heroes(), &PlayerHero::id, heroId);
}

bool ModelPlayer::IsHeroBuildingUnlock(int heroId) const {
    // True once the player has a building whose table row names the hero in either of its two
    // places; the hero itself may still be locked.
    return std::ranges::any_of(info->buildings(), [&](const BuildingInfo& building) {
        const auto row = BuildingConfig::GetItem(building.id());
        return row && (row->hero1 == heroId || row->hero2 == heroId);
    });
}

int ModelPlayer::GetHeroBuildingId(int heroId) const {
    const auto row = BuildingConfig::OfHero(heroId);
    // 0 stands for a hero that no building row houses.
    return row ? row->id : 0;
}

void ModelPlayer::C2SUnlockHero(int id, int heroId) {
    // Only `id` goes to the server. `heroId` serves the analytics event alone, so an unknown hero
    // loses the event but not the request.
    Send<player::C2SUnlockHero>(id);
    if (const auto hero = HeroConfig::GetItem(heroId)) VelmoraSDK::inst().Report(Format("act_unlock_{0}", hero->name));
}

void ModelPlayer::C2SUpgradeHero(int heroId, bool isDmg) { Send<player::C2SUpgradeHero>(heroId, isDmg); }

void ModelPlayer::S2CUpdateHero(const player::S2CUpdateHero& msg) {
    // An absent hero reads as hero 0, which would join the heroes and be announced as new.
    if (!msg.has_hero()) return;
    // The result tells whether the hero was already in the list, which can no longer be found out
    // once the record is in. It decides whether onNewHero follows.
    const bool owned = KeyedList::MoveToEnd(*info.Edit().mutable_heroes(), &PlayerHero::id, msg.hero());
    onHeroUpdate.Raise(msg.hero().id());
    if (!owned) onNewHero.Raise(msg.hero().id());
}

// Mercenaries

Record<EmployeeInfo> ModelPlayer::GetEmployeeInfo(int id) const {
    return KeyedList::Find(info->employees(), &EmployeeInfo::id, id);
}

void ModelPlayer::C2SUnlockEmployee(int id) {
    const auto row = MercenaryConfig::GetItem(id);
    if (!row || !Require(info->gold() >= row->goldcost, Text::NeedMoreGold)) return;
    Send<player::C2SUnlockEmployee>(id);
    // The request has gone out by now; this only guards front() on an empty list. The event is
    // named after the first card of the row.
    if (row->card.empty()) return;
    if (const auto card = CardConfig::GetItem(row->card.front()))
        VelmoraSDK::inst().Report(Format("act_get_{0}", card->name));
}

void ModelPlayer::C2SUpgradeEmployee(int employeeId) {
    const auto employee = GetEmployeeInfo(employeeId);
    if (!employee) return;
    const auto row = MercenaryConfig::GetItem(employeeId);
    // The card list sets the top level: with 5 cards, level 4 may still be upgraded and level 5
    // may not. The coins are checked first, so a player short of them hears of that even at the
    // top level.
    if (!row || !Require(info->employeecoin() >= row->upgradeCost, Text::NotEnoughMercenaryCoins) ||
        !Require(employee->level() < std::ssize(row->card), Text::MercenaryAtTopLevel))
        return;
    Send<player::C2SUpgradeEmployee>(employeeId);
}

void ModelPlayer::C2SEquipEmployee(int heroId, int employeeId) { Send<player::C2SEquipEmployee>(heroId, employeeId); }

void ModelPlayer::S2CUpdateEmployee(const player::S2CUpdateEmployee& msg) {
    // An absent record reads as mercenary 0, which would be added to the hired ones.
    if (!msg.has_info()) return;
    // Replaces the record where it stands, so mercenaries keep their order, unlike buildings and
    // heroes.
    KeyedList::ReplaceOrAppend(*info.Edit().mutable_employees(), &EmployeeInfo::id, msg.info());
    onEmployeeUpdate.Raise();
}

// Rune stones

Record<RuneStoneInfo> ModelPlayer::GetRuneStoneInfo(int guid) const {
    return KeyedList::Find(info->runestones(), &RuneStoneInfo::guid, guid);
}

void ModelPlayer::C2SEquipRuneStone(int heroId, int guid) { Send<player::C2SEquipRuneStone>(heroId, guid); }

void ModelPlayer::C2SRuneStoneCompound(const std::vector<RuneStoneInfo>& list, int guid) {
    // With no stones to give up there is nothing to merge, so neither the request nor the event is
    // sent.
    if (list.empty()) return;
    std::vector<int> guids;
    for (const auto& stone : list) guids.push_back(stone.guid());
    // The stone that stays goes first in the message, then those merged into it.
    Send<player::C2SRuneStoneCompound>(guid, guids);
    VelmoraSDK::inst().Report(kRuneMergeEvent);
}

void ModelPlayer::C2SRuneCompoundOnekey() {
    Send<player::C2SRuneCompoundOnekey>();
    VelmoraSDK::inst().Report(kRuneMergeEvent);
}

void ModelPlayer::S2CUpdateRuneStone(const player::S2CUpdateRuneStone& msg) {
    // An absent stone reads as one of guid 0, which would be added to the stones.
    if (!msg.has_stone()) return;
    RuneStoneInfo stone = msg.stone();
    // A stone already owned keeps the id on record, whatever the push says; its other fields are
    // taken over. A new guid is added with the id it came with.
    if (const auto owned = GetRuneStoneInfo(stone.guid())) stone.set_id(owned->id());
    KeyedList::ReplaceOrAppend(*info.Edit().mutable_runestones(), &RuneStoneInfo::guid, stone);
}

void ModelPlayer::S2CUpdateRuneStones(const player::S2CUpdateRuneStones& msg) {
    *info.Edit().mutable_runestones() = msg.stones();
    onRuneStonesUpdate.Raise();
}

void ModelPlayer::S2CRemoveRuneStone(const player::S2CRemoveRuneStone& msg) {
    KeyedList::Remove(*info.Edit().mutable_runestones(), &RuneStoneInfo::guid, msg.guid());
}

void ModelPlayer::S2CRuneStoneCompound(const player::S2CRuneStoneCompound& msg) {
    // Any code but 0 is a failure and is only logged. On success the stones are not changed here:
    // the update and removal pushes do that.
    if (msg.code() != 0) return Log::Error("rune stone compound error {0}", msg.code());
    onRuneStoneCompound.Raise();
}

// Items and rune boxes

int ModelPlayer::GetItemCount(int id) const {
    return KeyedList::Find(info->items(), &ItemInfo::itemid, id)->itemcount();
}

int ModelPlayer::GetRuneBoxCount(int id) const { return KeyedList::Find(info->boxes(), &BoxInfo::id, id)->count(); }

void ModelPlayer::C2SBuyRuneBox(int boxId, int count) {
    // A count below 0 would pass the gold check at a negative price, and still be sent.
    if (count <= 0) return;
    const auto box = PackConfig::GetItem(boxId);
    // Multiplied in 64 bits: 50,000 times 50,000 is 2,500,000,000, more than an int can hold, and
    // a wrapped product could slip under the player's gold.
    if (!box || !Require(info->gold() >= int64_t{count} * box->ke, Text::CannotAfford)) return;
    PlayPurchaseSound();
    Send<player::C2SBuyRuneBox>(boxId, count);
}

void ModelPlayer::C2SOpenRuneBox(int boxId) {
    if (!Require(GetRuneBoxCount(boxId) != 0, Text::NoRuneBox)) return;
    Send<player::C2SOpenRuneBox>(boxId);
}

void ModelPlayer::C2SOpenAllRuneBox() {
    // Boxes can stay on record with a count of 0, so a list that is not empty does not prove there
    // is one to open.
    const bool ownsAny = std::ranges::any_of(info->boxes(), [](const BoxInfo& box) { return box.count() > 0; });
    if (Require(ownsAny, Text::NoRuneBox)) Send<player::C2SOpenAllRuneBox>();
}

void ModelPlayer::S2CUpdateItem(const player::S2CUpdateItem& msg) {
    // An absent item reads as item 0, which would be added to the inventory.
    if (msg.has_info()) KeyedList::ReplaceOrAppend(*info.Edit().mutable_items(), &ItemInfo::itemid, msg.info());
}

void ModelPlayer::S2CUpdateBox(const player::S2CUpdateBox& msg) {
    // An absent box reads as box 0, which would be added to the rune boxes.
    if (!msg.has_info()) return;
    KeyedList::ReplaceOrAppend(*info.Edit().mutable_boxes(), &BoxInfo::id, msg.info());
    onBoxUpdate.Raise();
}

void ModelPlayer::S2CBuyRuneBox(const player::S2CBuyRuneBox&) { ShowToast(Text::PurchaseDone); }

void ModelPlayer::S2COpenRuneBox(const player::S2COpenRuneBox& msg) {
    // The account is left alone here; the number of boxes left comes with S2CUpdateBox.
    onOpenRuneBox.Raise(KeyedList::ToVector(msg.runeids()));
}
