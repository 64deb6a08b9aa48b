#include "server/ladder/Places.h"

#include <algorithm>

#include "game/tables/PvprobotConfig.h"
#include "game/tables/Value.h"
#include "server/heroground/HeroGround.h"

namespace Server {
namespace {

using stored::LadderPlaces;
using stored::Rival;

constexpr size_t kRivalsOnOffer = 4;
// More than are offered, so that asking again brings others.
constexpr size_t kFewestCandidates = 6;
// One victory climbs this share of the places above at most, where enough rivals stand that near.
constexpr double kReach = 0.2;
// The first rows of the robot table hold a place each; the others share the rest of the ladder evenly.
constexpr int kChampions = 20;
constexpr float kPercent = 0.01f;

int RobotAt(int place) {
    const auto robots = PvprobotConfig::list();
    const int others = PvprobotConfig::Count() - kChampions;
    Require(others > 0, "too few robots");
    if (place <= kChampions) return robots[place - 1]->id;
    return robots[kChampions + (place - 1 - kChampions) * others / (kLadderPlaces - kChampions)]->id;
}

// The place that an unranked player counts as.
int OrBelowLadder(int place) { return place == kUnranked ? kLadderPlaces + 1 : place; }

// The highest one at which an untrained hero has no more health than the robot has without its bonus.
int LevelOf(const PvprobotConfigItem& robot) {
    int level = MaxHeroLevel(robot.heroid);
    while (level > 1 && Value::HeroHealthAt(level) * (100 + robot.herohp) / 100 > robot.hp) --level;
    return level;
}

Fighter RobotFighter(const PvprobotConfigItem& robot) {
    Fighter fighter = Fighter::Hero(robot.heroid, LevelOf(robot));
    fighter.hp = fighter.hpMax = robot.hp;
    fighter.hpAdd = robot.herohp * kPercent;
    fighter.dmgAdd = robot.heroattack * kPercent;
    fighter.mp = robot.mp;
    fighter.deal = robot.drawncard;
    fighter.deck = robot.cardlist;
    fighter.equips = robot.equiplist;
    for (const std::string& rune : robot.runelist) fighter.runes.push_back({std::stoi(rune)});
    return fighter;
}

}  // namespace

int LadderPlaceOf(Session& session, const std::string& account) {
    for (const auto& [place, holder] : session.shared().Read<LadderPlaces>().accounts())
        if (holder == account) return place;
    return kUnranked;
}

int LadderPlaceOf(Session& session, const Rival& rival) {
    return rival.account().empty() ? rival.place() : LadderPlaceOf(session, rival.account());
}

Rival RivalAt(Session& session, int place) {
    const auto& accounts = session.shared().Read<LadderPlaces>().accounts();
    Rival rival;
    rival.set_place(place);
    if (accounts.contains(place))
        rival.set_account(accounts.at(place));
    else
        rival.set_robotid(RobotAt(place));
    return rival;
}

bool IsSameRival(const Rival& one, const Rival& other) {
    return one.account() == other.account() && one.robotid() == other.robotid();
}

std::vector<Rival> DrawRivals(Session& session) {
    std::vector<Rival> rivals;
    const auto consider = [&](int place) {
        const Rival rival = RivalAt(session, place);
        if (std::ranges::none_of(rivals, [&](const Rival& known) { return IsSameRival(known, rival); }))
            rivals.push_back(rival);
    };
    const int own = OrBelowLadder(LadderPlaceOf(session, session.account()));
    for (int place = own - 1; place >= 1 && (place >= own * (1 - kReach) || rivals.size() < kFewestCandidates); --place)
        consider(place);
    for (int place = own + 1; place <= kLadderPlaces && rivals.size() < kFewestCandidates; ++place) consider(place);

    // Players are rare, so those within reach go before robots; but one robot stays, as a way past them.
    session.random().Shuffle(rivals);
    const auto robots = std::ranges::stable_partition(rivals, [](const Rival& rival) { return rival.robotid() == 0; });
    if (!robots.empty()) std::iter_swap(rivals.begin(), robots.begin());
    rivals.resize(std::min(rivals.size(), kRivalsOnOffer));
    std::ranges::sort(rivals, {}, &Rival::place);
    return rivals;
}

void ClimbTo(Session& session, int place) {
    const int own = LadderPlaceOf(session, session.account());
    if (OrBelowLadder(place) >= OrBelowLadder(own)) return;
    auto& accounts = *session.shared().Edit<LadderPlaces>().mutable_accounts();
    const std::string displaced = std::exchange(accounts[place], session.account());
    accounts.erase(own);
    if (displaced.empty()) return;
    int below = place + 1;
    while (accounts.contains(below)) ++below;
    if (below <= kLadderPlaces) accounts[below] = displaced;
}

Fighter FighterOf(const Session& session, const Rival& rival) {
    if (rival.account().empty()) return RobotFighter(*Require(PvprobotConfig::Find(rival.robotid()), "no such robot"));
    const Account& owner = *Require(session.FindAccount(rival.account()), "no such player");
    return FighterOf(owner.Read<stored::LadderRecord>().defender(), owner);
}

}  // namespace Server
