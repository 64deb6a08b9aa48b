// The battles that the developers' test bench sets up by hand.
#include <algorithm>

#include "server/battle/Battles.h"
#include "server/battle/Board.h"

namespace Server {
namespace {

// Writes each entry out as `count` copies of its card, in list order, until `most` are reached.
// With room for 10, counts of 6 and 7 give 6 and then 4; a negative count gives none.
std::vector<int> CopiesOf(const google::protobuf::RepeatedPtrField<battle::BattleDeckCard>& entries, int most) {
    std::vector<int> copies;
    for (const battle::BattleDeckCard& entry : entries) {
        const int room = most - static_cast<int>(copies.size());
        copies.insert(copies.end(), std::clamp(entry.count(), 0, room), entry.cardid());
    }
    return copies;
}

Fighter BareFighterOf(const battle::BattleTestPlayerInfo& side) {
    // A side is a monster exactly when its hero id is 0, and its level is then ignored.
    if (side.heroid() == 0) return Fighter::Monster(side.monsterid());
    Require(side.level() >= 1 && side.level() <= MaxHeroLevel(side.heroid()), "no such hero level");
    return Fighter::Hero(side.heroid(), side.level());
}

// Health and mana that were left empty are the tables'.
Fighter FighterOf(const battle::BattleTestPlayerInfo& side) {
    Fighter fighter = BareFighterOf(side);
    // Given health also becomes the maximum, so the fighter starts unhurt. Given mana sets only
    // the current amount.
    if (side.hp() > 0) fighter.hp = fighter.hpMax = side.hp();
    if (side.mp() > 0) fighter.mp = side.mp();
    fighter.deck = CopiesOf(side.cards(), Combat::kMaxPile);
    // Whatever is an item among these goes to the item bar.
    fighter.equips = fighter.items = CopiesOf(side.equips(), Combat::kMaxEquips + Combat::kMaxItems);
    for (const battle::BattleToken& token : side.tokens())
        fighter.tokens.push_back({token.tokenid(), token.intparam()});
    return fighter;
}

void StartTestBattle(Session& session, const battle::C2SBattleTest& request) {
    const auto& held = session.Read<stored::BattleRecord>();
    Require(!held.keptshown(), "a lost battle waits for a decision");
    // Only a test battle is dismissed here to make room for the next. One of another kind is left
    // for StartBattle to deal with.
    if (held.info().type() == static_cast<int>(BattleKind::Test)) DismissBattle(session);
    StartBattle(session,
                {.type = BattleKind::Test, .self = FighterOf(request.self()), .enemy = FighterOf(request.enemy())});
}

}  // namespace

void RegisterTestBench(Features& features) { features.OnRequest(StartTestBattle); }

}  // namespace Server
