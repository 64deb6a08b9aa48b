/*
 * Keeps the player's record of each area and rewards what a run achieves there. A won floor or a
 * won run finds or adds the area's entry in the stored AdventureRecord, raises its values and
 * pushes the whole list of areas to the client. The highest beaten floor doubles as the mark of a
 * clear: an area is cleared when that number equals its levelAmount, and clearing it unlocks the
 * area with the next id.
 */
#include "server/adventure/Areas.h"

#include "game/tables/AdvanAreaConfig.h"
#include "game/tables/AdventureIds.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/MonsterConfig.h"
#include "server/adventure/Road.h"
#include "server/adventure/RunHero.h"
#include "server/adventure/Runs.h"
#include "server/core/Economy.h"
#include "server/core/Events.h"
#include "server/core/Features.h"
#include "server/mail/Mail.h"

namespace Server {
namespace {

bool CountsForArea(const Run& run) { return !run.info.isguide() && !run.info.istask(); }

constexpr int kTextFirstVictory = 1703, kTextFirstVictoryLetter = 3181;
constexpr int kTextChallengeWon = 3180, kTextChallengeLetter = 3182;

// A letter of its own says what the gold is for, where the run's spoils would only have grown by it.
void PostFirstVictory(Run& run, const AdvanAreaConfigItem& area) {
    PostMail(run.session,
             {kTextFirstVictory, kTextFirstVictoryLetter, {MakeStack(Currency::Gold, area.reward)}, {area.name}});
}

void PostChallengeWon(Run& run, const AdvanAreaConfigItem& area) {
    const auto hero = HeroConfig::GetItem(run.heroId());
    PostMail(run.session, {kTextChallengeWon,
                           kTextChallengeLetter,
                           {MakeStack(Currency::Gold, area.challengeReward)},
                           {hero->name, area.name}});
}

adventure::AdventureLevelInfo& EditRecord(Run& run) {
    return FindOrAddById(run.session.Edit<stored::AdventureRecord>().mutable_areas(), run.info.id());
}

void PushAreas(Session& session) {
    adventure::S2CAdventureLevel push;
    *push.mutable_levelinfos() = session.Read<stored::AdventureRecord>().areas();
    session.Send(push);
}

}  // namespace

void RecordFloorWon(Run& run) {
    // With a levelAmount of 5, winning floor 4 records a 4, while floor 5 returns here and leaves
    // the 5 to RecordAreaWon.
    if (!CountsForArea(run) || run.info.curfloor() >= AdvanAreaConfig::GetItem(run.info.id())->levelAmount) return;
    adventure::AdventureLevelInfo& record = EditRecord(run);
    // Winning floor 2 again in an area whose record stands at 5 keeps the 5. A plain assignment
    // would make a cleared area count as uncleared.
    record.set_boss(std::max(record.boss(), run.info.curfloor()));
    PushAreas(run.session);
}

std::vector<int> RecordAreaWon(Run& run) {
    if (!CountsForArea(run)) return {};
    const auto area = AdvanAreaConfig::GetItem(run.info.id());
    // Must be read before set_boss below, after which IsAreaCleared is true for this area.
    const bool firstTime = !IsAreaCleared(run.session, area->id);
    adventure::AdventureLevelInfo& record = EditRecord(run);
    record.set_boss(area->levelAmount);
    record.set_score(std::max(record.score(), run.info.score()));
    // The hero is noted in professions as the letter goes out, so the challenge pays once for each
    // hero and area.
    if (Contains(area->classChallence, run.heroId()) && !Contains(record.professions(), run.heroId())) {
        record.add_professions(run.heroId());
        PostChallengeWon(run, *area);
    }
    PushAreas(run.session);
    // The record already shows the clear by now, so firstTime is passed along for listeners that
    // need to tell a first clear from a repeat.
    run.session.Raise(AreaCleared{area->id, run.heroId(), firstTime});
    if (!firstTime) return {};

    PostFirstVictory(run, *area);
    for (int monsterId : area->unlockMonster) run.session.Raise(MonsterMet{monsterId});
    return area->unlockMonster;
}

const adventure::AdventureLevelInfo* FindAreaRecord(const Session& session, int areaId) {
    return FindById(session.Read<stored::AdventureRecord>().areas(), areaId);
}

bool IsAreaCleared(const Session& session, int areaId) {
    const auto* record = FindAreaRecord(session, areaId);
    const auto area = AdvanAreaConfig::Find(areaId);
    // An area without a record or without a table row counts as not cleared.
    return record && area && record->boss() == area->levelAmount;
}

bool IsAreaUnlocked(const Session& session, int areaId) {
    // The test of the area itself keeps a cleared area open even if the one before it is not
    // cleared.
    return areaId <= kFirstAreaId || IsAreaCleared(session, areaId) || IsAreaCleared(session, areaId - 1);
}

std::vector<int> BossesOf(int areaId) {
    const auto area = AdvanAreaConfig::Find(areaId);
    std::vector<int> levels;
    // An unknown area fails the loop condition at once, which leaves no levels and therefore no
    // bosses.
    for (int floor = 1; area && floor <= area->levelAmount; ++floor) levels.push_back(BossLevel(areaId, floor));
    std::vector<int> bosses;
    for (const auto& monster : MonsterConfig::list())
        if (monster->isBoss == 1 && Contains(levels, monster->LEVEL)) bosses.push_back(monster->id);
    return bosses;
}

void RegisterAreas(Features& features) { features.OnLoginAndReconnect(PushOrder::Progress, PushAreas); }

}  // namespace Server
