// The heroes kept from won runs, as the dungeon and the ladder send them into battle.
#pragma once

#include "protocol/heroGround.pb.h"
#include "server/battle/BattleSetup.h"
#include "server/core/Session.h"

namespace Server {

// Refuses for a slot without a hero.
const heroGround::GroundHero& KeptHero(const Session& session, int slot);

// Health, mana and cards are as the run left them; damage training, runes and mercenary are the owner's of today.
Fighter FighterOf(const heroGround::GroundHero& hero, const Account& owner);

}  // namespace Server
