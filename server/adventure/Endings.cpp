/*
 * Closes a run, won or lost. A win adds the final score, turns it into gold, updates the area
 * record and sends the victory before it reaches Finish; a loss goes there directly. Finish erases
 * the stored run and then raises the events that tell the rest of the server.
 */
#include "server/adventure/Endings.h"

#include "server/adventure/Areas.h"
#include "server/adventure/RunHero.h"
#include "server/adventure/Runs.h"
#include "server/core/Economy.h"
#include "server/core/Events.h"
#include "server/village/Perks.h"

namespace Server {
namespace {

constexpr int kScoreForEachGold = 10;

void PayForScore(Run& run) {
    // Integer division drops the rest: a score of 257 gives 25 gold before the bonus.
    const int gold = WithBonus(run.info.score() / kScoreForEachGold, PerksOf(run.session).goldBonus);
    GainSpoils(run, MakeStack(Currency::Gold, gold));
}

void Finish(Run& run, bool won) {
    Session& session = run.session;
    // A copy, because the events below still need the run's data after the erase.
    const stored::Run last = run.state;
    const adventure::AdventureInfo& info = last.info();
    const int heroId = run.heroId();
    session.Erase<stored::Run>();

    if (won && info.isguide()) session.Edit<stored::AdventureRecord>().set_firstrundone(true);
    if (won && info.istask()) session.Raise(BountyWon{{last.bountytag(), info.id(), heroId, last.bountymonster()}});
    session.Raise(RunFinished{info.id(), heroId, info.istask(), won, info.score()});
    if (won && !info.istask() && !info.isguide()) session.Raise(HeroCameHome{info});
}

}  // namespace

void WinRun(Run& run) {
    // Must come first, as the gold and the area record both read the score. 40 health and 120
    // coins count as 160.
    run.AddScore(run.hero().hp() + run.info.coin());
    PayForScore(run);
    const std::vector<int> unlocked = RecordAreaWon(run);
    // The victory screen takes the spoils from the run.
    run.Push();

    adventure::S2CAdventureWin victory;
    victory.set_score(run.info.score());
    victory.mutable_monsters()->Add(unlocked.begin(), unlocked.end());
    run.session.Send(victory);
    Finish(run, true);
}

void LoseRun(Run& run) { Finish(run, false); }

}  // namespace Server
