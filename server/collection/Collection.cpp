// The book of monsters met and cards found, and the opening of locked cards.
#include <algorithm>

#include "game/rules/CardLock.h"
#include "game/tables/CardConfig.h"
#include "game/tables/CardlockConfig.h"
#include "game/tables/MonsterConfig.h"
#include "protocol/collection.pb.h"
#include "server/adventure/Runs.h"
#include "server/core/Economy.h"
#include "server/core/Events.h"
#include "server/core/Features.h"

namespace Server {
namespace {

using collection::CollectionData;

// False when the list holds the id already.
bool AddOnce(google::protobuf::RepeatedField<int32_t>* ids, int id) {
    if (Contains(*ids, id)) return false;
    ids->Add(id);
    return true;
}

void PushCollection(Session& session) { session.Send<collection::S2CCollectionData>(session.Read<CollectionData>()); }

// Serves any event that has a monsterId. An id that the table lacks is passed over without a
// refusal, so the event's other effects are not disturbed.
template <class Encounter>
void NoteMonster(Session& session, const Encounter& encounter) {
    const int monsterId = encounter.monsterId;
    if (!MonsterConfig::Find(monsterId)) return;
    // The client hears of a monster only when it is new to the book; meeting and then killing it
    // sends one message.
    if (!AddOnce(session.Edit<CollectionData>().mutable_monsterids(), monsterId)) return;
    session.Send<collection::S2CCollectionAddMonster>(monsterId);
}

void NoteCard(Session& session, const CardObtained& obtained) {
    const int cardId = obtained.cardId;
    if (!CardConfig::Find(cardId)) return;
    if (!AddOnce(session.Edit<CollectionData>().mutable_cardids(), cardId)) return;
    session.Send<collection::S2CCollectionAddCard>(cardId);
}

// False when the card is unlocked already.
bool Unlock(Session& session, int cardId) {
    if (!AddOnce(session.Edit<CollectionData>().mutable_unlockcardids(), cardId)) return false;
    session.Send<collection::S2CCollectionAddUnlockCard>(cardId);
    return true;
}

// Serves any event that has a heroId. The locks are judged by the hero's totals and not by the
// single deed, so all of the hero's locks are gone through each time. Cards unlocked before come
// up again, and Unlock turns them down without a message.
template <class Deed>
void UnlockEarnedCards(Session& session, const Deed& deed) {
    const int heroId = deed.heroId;
    const player::PlayerHero* hero = FindHero(session, heroId);
    if (!hero) return;
    const CardLock::Deeds deeds{HeroMissionCount(session, heroId), hero->damagelevel(), hero->healthlevel()};
    for (const auto lock : CardlockConfig::list())
        if (lock->hero == heroId && CardLock::Of(*lock, deeds).IsMet()) Unlock(session, lock->cardId);
}

void BuyUnlock(Session& session, const collection::C2SCollectionUnlockCard& request) {
    // The request names the lock's row; the card to open is read from it.
    const auto lock = Require(CardlockConfig::Find(request.id()), "no such locked card");
    // Payment comes before the check for a card that is already unlocked, so this order relies on
    // a refused request being rolled back.
    Spend(session, Currency::Diamond, lock->unlockneed);
    Require(Unlock(session, lock->cardId), "the card is unlocked already");
}

}  // namespace

void RegisterCollection(Features& features) {
    features.OnLoginAndReconnect(PushOrder::Progress, PushCollection);
    features.OnRequest(BuyUnlock);
    features.OnEvent(NoteMonster<MonsterMet>);
    features.OnEvent(NoteMonster<MonsterKilled>);
    features.OnEvent(NoteCard);
    features.OnEvent(UnlockEarnedCards<MissionFinished>);
    features.OnEvent(UnlockEarnedCards<HeroTrained>);
    // GrantHero raises this after adding the hero, so FindHero finds it and locks that its first
    // training levels meet open at once.
    features.OnEvent(UnlockEarnedCards<HeroUnlocked>);
}

}  // namespace Server
