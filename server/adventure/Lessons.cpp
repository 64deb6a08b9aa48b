// Keeps the tutorial's stored step true to the first run. A step is saved by a request of its own, so a closed game or
// a lost connection can leave it ahead of the run or behind it, pointing at something that is not there.
#include "game/tables/AdventureIds.h"
#include "game/tables/GuideSteps.h"
#include "game/tables/TutorialConfig.h"
#include "protocol/guide.pb.h"
#include "server/adventure/FirstRun.h"
#include "server/adventure/Runs.h"
#include "server/battle/Battles.h"
#include "server/core/Features.h"
#include "server/core/Profile.h"

namespace Server {
namespace {

// TutorialConfig.groupld: the steps of one lesson can be played from its first step on.
enum class Lesson { None, SettingOut, Monster, Fight, Award, Satchel, Upgrade, MovingOn, Boss, WayHome };

Lesson LessonOf(const TutorialConfigItem& step) { return static_cast<Lesson>(step.groupld); }

// The lessons take the cells from the left.
Lesson LessonOnMap(const adventure::AdventureInfo& run) {
    if (run.upgradechoice_size() > 0) return Lesson::Award;
    if (run.cellinfos().empty()) return Lesson::None;
    const Cell& cell = run.cellinfos(0);
    switch (cell.cellid()) {
        case CellId::Monster: return Lesson::Monster;
        case CellId::LostSatchel: return Lesson::Satchel;
        case CellId::Blacksmith: return cell.usecount() == 0 ? Lesson::Upgrade : Lesson::MovingOn;
        case CellId::Boss: return Lesson::Boss;
        case CellId::WayHome: return Lesson::WayHome;
        default: return Lesson::None;
    }
}

int StepToResume(const Session& session, const TutorialConfigItem& stored) {
    if (IsInBattle(session)) return stored.id;
    const Lesson due = HasRun(session)          ? LessonOnMap(session.Read<stored::Run>().info())
                       : IsFirstRunDue(session) ? Lesson::SettingOut
                                                : Lesson::None;
    if (due == Lesson::None) return GuideStep::Homecoming;
    if (due == LessonOf(stored)) return stored.id;
    const auto first = TutorialConfig::First([=](const TutorialConfigItem& step) { return LessonOf(step) == due; });
    return first ? first->id : stored.id;
}

// False for a player who is past the lessons.
bool AlignStep(Session& session) {
    const auto stored = TutorialConfig::Find(session.Read<guide::GuideData>().curguideid());
    if (!stored || LessonOf(*stored) == Lesson::None) return false;
    session.Edit<guide::GuideData>().set_curguideid(StepToResume(session, *stored));
    return true;
}

}  // namespace

void RegisterLessons(Features& features) {
    // Before the step is pushed.
    features.OnLogin(PushOrder::Player, AlignStep);
    features.OnReconnect(PushOrder::Guide, [](Session& session) {
        if (AlignStep(session)) PushGuide(session);
    });
}

}  // namespace Server
