/*
 * Changes to currencies, items and boxes take one path: the present count is read, Increased or
 * Decreased works out and checks the new one, and a setter stores it and sends it to the client. A
 * refusal thus comes before anything is stored. Stacks and rewards are sorted by their type and
 * handed to these same functions, while rune stones and heroes are added to their lists directly.
 */
#include "server/core/Economy.h"

#include <algorithm>
#include <limits>

#include "game/tables/GameConst.h"
#include "game/tables/HeroConfig.h"
#include "server/core/Events.h"
#include "server/core/core.pb.h"

namespace Server {
namespace {

using player::PlayerInfo;

constexpr int64_t kMaxCount = std::numeric_limits<int32_t>::max();

// The amount is capped before the addition, so the 64-bit sum cannot overflow. A count of
// 2147483640 plus 100 stops at 2147483647.
int Increased(int count, int64_t amount) {
    Require(amount >= 0, "a negative amount");
    return static_cast<int>(std::min(count + std::min(amount, kMaxCount), kMaxCount));
}

int Decreased(int count, int64_t amount) {
    Require(amount >= 0, "a negative amount");
    Require(amount <= count, "the player cannot afford it");
    return static_cast<int>(count - amount);
}

// Overwrites the player's stack, or adds one when there is none. A stack that is used up stays in
// the list with a count of 0.
void SetItemCount(Session& session, int itemId, int count) {
    auto& items = *session.Edit<PlayerInfo>().mutable_items();
    const auto found = std::ranges::find(items, itemId, &item::ItemInfo::itemid);
    item::ItemInfo& stack = found == items.end() ? *items.Add() : *found;
    stack = MakeStack(StackType::Item, itemId, count);
    session.Send<player::S2CUpdateItem>(stack);
}

void SetBoxCount(Session& session, int boxId, int count) {
    player::BoxInfo& box = FindOrAddById(session.Edit<PlayerInfo>().mutable_boxes(), boxId);
    box.set_count(count);
    session.Send<player::S2CUpdateBox>(box);
}

}  // namespace

int Balance(const Session& session, Currency currency) {
    const PlayerInfo& info = session.Read<PlayerInfo>();
    switch (currency) {
        case Currency::Gold: return info.gold();
        case Currency::Diamond: return info.diamond();
        case Currency::MercenaryCoin: return info.employeecoin();
        case Currency::ArenaTicket: return info.arenatickets();
        case Currency::RevivePotion: return info.resurgencemedicine();
    }
    throw std::invalid_argument("an unknown currency");
}

void SetBalance(Session& session, Currency currency, int balance) {
    // Without a change nothing is stored or sent, as when 0 is spent or a full balance is granted
    // more.
    if (balance == Balance(session, currency)) return;
    PlayerInfo& info = session.Edit<PlayerInfo>();
    switch (currency) {
        case Currency::Gold: info.set_gold(balance); break;
        case Currency::Diamond: info.set_diamond(balance); break;
        case Currency::MercenaryCoin: info.set_employeecoin(balance); break;
        case Currency::ArenaTicket: info.set_arenatickets(balance); break;
        case Currency::RevivePotion: info.set_resurgencemedicine(balance); break;
    }
    // The message has room for all five balances, so the unchanged ones must be filled in too, or
    // they would go out as 0.
    player::S2CUpdatePlayerCoin push;
    push.set_gold(info.gold());
    push.set_diamond(info.diamond());
    push.set_employeecoin(info.employeecoin());
    push.set_arenatickets(info.arenatickets());
    push.set_resurgencemedicine(info.resurgencemedicine());
    session.Send(push);
}

void Spend(Session& session, Currency currency, int64_t amount) {
    SetBalance(session, currency, Decreased(Balance(session, currency), amount));
}

void Grant(Session& session, Currency currency, int64_t amount) {
    SetBalance(session, currency, Increased(Balance(session, currency), amount));
}

int ItemCount(const Session& session, int itemId) {
    for (const item::ItemInfo& stack : session.Read<PlayerInfo>().items())
        if (stack.itemid() == itemId) return stack.itemcount();
    return 0;
}

void SpendItem(Session& session, int itemId, int64_t count) {
    SetItemCount(session, itemId, Decreased(ItemCount(session, itemId), count));
}

void GrantItem(Session& session, int itemId, int64_t count) {
    SetItemCount(session, itemId, Increased(ItemCount(session, itemId), count));
}

int RandomTrainingItem(Session& session) {
    // A player without heroes gets a material of the first hero, since there is nothing to pick
    // from.
    const auto& heroes = session.Read<PlayerInfo>().heroes();
    const auto hero =
        HeroConfig::GetItem(heroes.empty() ? GameConst::kFirstHeroId : session.random().Pick(heroes).id());
    return session.random().Chance(0.5) ? hero->dmgneed : hero->hpneed;
}

int BoxCount(const Session& session, int boxId) {
    const player::BoxInfo* box = FindById(session.Read<PlayerInfo>().boxes(), boxId);
    return box ? box->count() : 0;
}

void SpendBox(Session& session, int boxId, int64_t count) {
    SetBoxCount(session, boxId, Decreased(BoxCount(session, boxId), count));
}

void GrantBox(Session& session, int boxId, int64_t count) {
    SetBoxCount(session, boxId, Increased(BoxCount(session, boxId), count));
}

int GrantRuneStone(Session& session, int runeId) {
    // Checked before the counter moves, so a refusal uses up no guid.
    Require(session.Read<PlayerInfo>().runestones_size() < kMaxRuneStones, "no room for another rune stone");
    auto& record = session.Edit<stored::AccountRecord>();
    // The last guid is kept apart from the stones, so the guid of a stone that has left the
    // inventory is not given out again. The first stone gets 1.
    record.set_lastruneguid(record.lastruneguid() + 1);

    player::S2CUpdateRuneStone push;
    player::RuneStoneInfo& stone = *push.mutable_stone();
    stone.set_id(runeId);
    stone.set_level(1);
    stone.set_guid(record.lastruneguid());
    *session.Edit<PlayerInfo>().add_runestones() = stone;
    session.Send(push);
    return stone.guid();
}

const player::PlayerHero* FindHero(const Session& session, int heroId) {
    return FindById(session.Read<PlayerInfo>().heroes(), heroId);
}

player::PlayerHero& EditHero(Session& session, int heroId) {
    // Edit marks PlayerInfo as touched even if the caller changes nothing. The client learns of
    // the change only through PushHero.
    return *Require(FindById(session.Edit<PlayerInfo>().mutable_heroes(), heroId), "the hero is not the player's");
}

void PushHero(Session& session, int heroId) {
    session.Send<player::S2CUpdateHero>(*Require(FindHero(session, heroId), "the hero is not the player's"));
}

bool GrantHero(Session& session, int heroId) {
    if (FindHero(session, heroId)) return false;
    player::PlayerHero& hero = *session.Edit<PlayerInfo>().add_heroes();
    hero.set_id(heroId);
    hero.set_damagelevel(kFirstTrainingLevel);
    hero.set_healthlevel(kFirstTrainingLevel);
    // The slots need the explicit -1, because an unset number would read as 0 and not as empty.
    hero.set_runestone0(kEmptyRuneSlot);
    hero.set_runestone1(kEmptyRuneSlot);
    hero.set_runestone2(kEmptyRuneSlot);
    PushHero(session, heroId);
    // Raised last, so that handlers find the hero complete in the account and the client already
    // knows of it.
    session.Raise(HeroUnlocked{heroId});
    return true;
}

item::ItemInfo MakeStack(StackType type, int id, int64_t count) {
    item::ItemInfo stack;
    stack.set_itemtype(type);
    stack.set_itemid(id);
    // Gives a stack the same limits as a balance: a negative count is refused and one that is too
    // large is capped.
    stack.set_itemcount(Increased(0, count));
    return stack;
}

item::ItemInfo MakeStack(Currency currency, int64_t amount) {
    switch (currency) {
        // A currency stack carries the currency's own number as its item id. Grant goes by the
        // stack's type and does not read that id.
        case Currency::Gold: return MakeStack(StackType::Gold, currency, amount);
        case Currency::Diamond: return MakeStack(StackType::Diamond, currency, amount);
        case Currency::MercenaryCoin: return MakeStack(StackType::MercenaryCoin, currency, amount);
        case Currency::RevivePotion: return MakeStack(StackType::RevivePotion, currency, amount);
        case Currency::ArenaTicket: break;
    }
    throw std::invalid_argument("no stack holds that currency");
}

void Grant(Session& session, const item::ItemInfo& stack) {
    const int count = stack.itemcount();
    switch (static_cast<StackType>(stack.itemtype())) {
        case StackType::Item: return GrantItem(session, stack.itemid(), count);
        case StackType::Diamond: return Grant(session, Currency::Diamond, count);
        case StackType::Gold: return Grant(session, Currency::Gold, count);
        case StackType::MercenaryCoin: return Grant(session, Currency::MercenaryCoin, count);
        case StackType::RevivePotion: return Grant(session, Currency::RevivePotion, count);
        case StackType::Pack: return GrantBox(session, stack.itemid(), count);
    }
    // Reached when the stored type number matches none of the cases, as the cast does not check
    // it.
    throw std::invalid_argument("an unknown kind of stack");
}

// Each Grant sends its own update first, and the popup follows with the stacks as they were asked
// for, even where a balance stopped at its cap. An empty list opens no popup.
void GrantAndShow(Session& session, const std::vector<item::ItemInfo>& stacks) {
    item::S2CGetItem popup;
    for (const item::ItemInfo& stack : stacks) {
        Grant(session, stack);
        *popup.add_items() = stack;
    }
    if (!stacks.empty()) session.Send(popup);
}

void GrantReward(Session& session, RewardType type, int id, int64_t count) {
    switch (type) {
        case RewardType::Gold: return Grant(session, Currency::Gold, count);
        case RewardType::Item: return GrantItem(session, id, count);
        case RewardType::ArenaTicket: return Grant(session, Currency::ArenaTicket, count);
        case RewardType::RevivePotion: return Grant(session, Currency::RevivePotion, count);
        case RewardType::MercenaryCoin: return Grant(session, Currency::MercenaryCoin, count);
        case RewardType::Rune:
            // Every stone needs its own guid, so they are granted one by one. A count of 0 or less
            // grants none, and the inventory can fill up midway, which refuses the rest.
            for (int64_t granted = 0; granted < count; ++granted) GrantRuneStone(session, id);
            return;
        // A mystery has to be resolved before it gets here; one that was not ends in the exception
        // below.
        case RewardType::Mystery: break;
    }
    throw std::invalid_argument("an unknown kind of reward");
}

}  // namespace Server
