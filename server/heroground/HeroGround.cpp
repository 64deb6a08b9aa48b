/*
 * Keeps heroes that come home from runs and turns them into fighters. A hero first waits as the
 * single selecthero; Decide then copies it into infos or drops it. Slots are plain indexes into
 * infos, and KeptHero guards them for Retire and for the battles that send a kept hero. Each
 * change to HeroGroundInfo made here ends with a push of the whole of it.
 */
#include "server/heroground/HeroGround.h"

#include "game/tables/CampaignPrice.h"
#include "game/tables/Value.h"
#include "server/adventure/RunDeck.h"
#include "server/adventure/Runs.h"
#include "server/battle/Battles.h"
#include "server/core/Economy.h"

namespace Server {
namespace {

using heroGround::GroundHero;
using heroGround::HeroGroundInfo;

void PushGround(Session& session) {
    heroGround::S2CUpdateHeroGroundInfo update;
    *update.mutable_info() = session.Read<HeroGroundInfo>();
    session.Send(update);
}

void OfferHero(Session& session, const HeroCameHome& home) {
    // There is room for one waiting hero, so a new arrival overwrites one that the player has not
    // decided on.
    GroundHero& hero = *session.Edit<HeroGroundInfo>().mutable_selecthero();
    hero.set_heroid(home.run.heroinfo().heroid());
    // Health and mana are taken from the maxima, so a hero that came home wounded is still kept at
    // full strength.
    hero.set_hp(home.run.heroinfo().hpmax());
    hero.set_mp(home.run.heroinfo().mpmax());
    hero.set_level(home.run.heroinfo().level());
    hero.set_adventureid(home.run.id());
    hero.set_endtime(session.now());
    *hero.mutable_handcards() = home.run.cardinfos();
    *hero.mutable_equips() = home.run.equips();
    PushGround(session);
}

void Decide(Session& session, const heroGround::C2SSaveGroundHero& request) {
    auto& ground = session.Edit<HeroGroundInfo>();
    Require(ground.has_selecthero(), "no hero waits");
    if (request.issave()) {
        // Only saving needs room. With a full ground the request is refused before the hero is
        // cleared, so it goes on waiting and can still be turned down.
        Require(ground.infos_size() < Value::HeroGroundCapacity(ground.expandtimes()), "the hero ground is full");
        *ground.add_infos() = ground.selecthero();
        session.Raise(HeroKept{ground.selecthero().heroid()});
    }
    ground.clear_selecthero();
    PushGround(session);
}

void Expand(Session& session, const heroGround::C2SExpandHeroGround&) {
    auto& ground = session.Edit<HeroGroundInfo>();
    // The price depends on the expansions made so far, so it is paid before the counter goes up.
    Spend(session, Currency::Diamond, CampaignPrice::NextExpansion(ground.expandtimes()));
    ground.set_expandtimes(ground.expandtimes() + 1);
    PushGround(session);
}

void Retire(Session& session, const heroGround::C2SDeleteHeroGround& request) {
    // Called only for its range check, because DeleteSubrange needs an index that exists.
    KeptHero(session, request.index());
    // Heroes behind the deleted one move up a slot: after slot 1 goes, the hero of slot 2 answers
    // to index 1.
    session.Edit<HeroGroundInfo>().mutable_infos()->DeleteSubrange(request.index(), 1);
    PushGround(session);
}

}  // namespace

const GroundHero& KeptHero(const Session& session, int slot) {
    const auto& heroes = session.Read<HeroGroundInfo>().infos();
    Require(slot >= 0 && slot < heroes.size(), "no hero is kept in that slot");
    return heroes[slot];
}

Fighter FighterOf(const GroundHero& hero, const Account& owner) {
    Fighter fighter = Fighter::Hero(hero.heroid(), hero.level());
    Outfit(fighter, owner);
    // These follow Outfit so that the kept values replace whatever was set before.
    fighter.hp = fighter.hpMax = hero.hp();
    fighter.mp = hero.mp();
    fighter.deck = CopiesIn(hero.handcards());
    fighter.equips = CopiesIn(hero.equips());
    return fighter;
}

void RegisterHeroGround(Features& features) {
    features.OnEvent(OfferHero);
    features.OnRequest(Decide);
    features.OnRequest(Expand);
    features.OnRequest(Retire);
    features.OnLoginAndReconnect(PushOrder::Progress, PushGround);
}

}  // namespace Server
