// Heroes for the hero ground, without playing their runs.
#pragma once

#include "protocol/heroGround.pb.h"
#include "server/adventure/Runs.h"
#include "server/battle/BattleSetup.h"

// Has the hero come home from a won run with its starting deck and an iron sword, to be kept or dropped.
inline void BringHeroHome(Server::Session& session, int heroId, int level = 8, int areaId = 101) {
    constexpr int kIronSword = 100019;
    const Server::Fighter fighter = Server::Fighter::Hero(heroId, level);
    Server::HeroCameHome home;
    home.run.set_id(areaId);
    adventure::HeroInfo& hero = *home.run.mutable_heroinfo();
    hero.set_heroid(heroId);
    hero.set_level(level);
    hero.set_hp(1);
    hero.set_hpmax(fighter.hpMax);
    hero.set_mpmax(fighter.mp);
    auto& deck = *home.run.mutable_cardinfos();
    for (int cardId : fighter.deck) {
        if (deck.empty() || deck.rbegin()->cardid() != cardId) deck.Add()->set_cardid(cardId);
        deck.rbegin()->set_count(deck.rbegin()->count() + 1);
    }
    home.run.add_equips()->set_cardid(kIronSword);
    home.run.mutable_equips(0)->set_count(1);
    session.Raise(home);
}

// Puts such a hero in the next slot. The client learns of it when it signs in.
inline void KeepHero(Server::Session& session, int heroId, int level = 8, int areaId = 101) {
    BringHeroHome(session, heroId, level, areaId);
    auto& ground = session.Edit<heroGround::HeroGroundInfo>();
    *ground.add_infos() = ground.selecthero();
    ground.clear_selecthero();
}
