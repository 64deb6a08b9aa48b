// Short-lived lines on the map that say what an event or an ability has just done to the run.
#pragma once

#include "game/models/Record.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "protocol/adventure.pb.h"

class RunNews : public Component {
public:
    // Tells what has changed since the last call; the first call only takes note of the run.
    void CatchUp();
    void Describe(Schema& schema) const override;

private:
    using Run = adventure::AdventureInfo;

    Routine TellOnceInView();
    void TellOfHero(const adventure::HeroInfo& before, const adventure::HeroInfo& now);
    void TellOfCards(const Run& before, const Run& now);
    void TellOfFinds(const Run& before, const Run& now);
    void TellOfAbility(const adventure::AbilityInfo& before, const adventure::AbilityInfo& now);
    // Says nothing of a change of 0.
    void TellChange(const std::string& picture, int textId, int64_t change);
    void Tell(const std::string& picture, const std::string& text, bool isGood = true);

    Handle<Node> line;  // hidden; the lines are copies of it
    Color goodColor = Color::white, badColor = Color::white;
    Record<Run> _told;
    RoutineHandle _telling;
};
