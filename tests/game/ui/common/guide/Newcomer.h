// A new player who does what the tutorial's overlay shows, and knows no control by its name.
#pragma once

#include "game/models/ModelGuide.h"
#include "game/tables/TutorialConfig.h"
#include "game/ui/battle/screen/PanelBattle.h"
#include "game/ui/common/guide/UIGuideSpotlight.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/Scene.h"
#include "tests/support/Duelist.h"
#include "tests/support/GameTest.h"

template <class Fixture>
class Newcomer : public Fixture {
protected:
    Newcomer() { this->options.tutorial = true; }

    void Arrive() { this->SignInWith({.name = ""}); }

    static int step() { return ModelGuide::inst().curGuideId(); }

    // The overlay's, or one of the hub's own.
    static Node* Hole() {
        for (const auto* spotlight : Scene::inst().root().GetAllInChildren<UIGuideSpotlight>())
            if (spotlight->activeAndEnabled() && spotlight->lit()) return &spotlight->node();
        return nullptr;
    }

    // The guide keeps quiet during the fights that the player is to win alone.
    void WaitForTheGuide() {
        const int awaited = step();
        if (TutorialConfig::GetItem(awaited)->targetName == "2") {
            this->WaitForState("Battle");
            if (!Duelist::screen().isFinished()) Duelist(*this).PlayToTheEnd();
        }
        this->WaitUntil([&] { return this->IsShown("PanelGuide/speech") && !this->IsOpen("PanelLoading"); },
                        Format("the words of step {0}", awaited));
        // A popup is still growing when it opens.
        this->Wait(0.2f);
        if (step() != awaited) throw std::runtime_error(Format("step {0} was passed over", awaited));
    }

    void DoAsShown() {
        if (this->IsShown("PanelGuide/Button_Sure")) return this->Click("PanelGuide/Button_Sure");
        const Handle<Node> hole = Hole();
        if (hole->name() == "drag") return this->Drag(*hole, Scene::inst().screenSize() * 0.5f);
        // The hole over a row of offers takes in their buttons, along its lower edge.
        const Rect place = hole->screenRect();
        this->ClickAt({place.center().x, place.min.y + place.size().y * 0.1f});
    }

    void FinishStep() {
        const int current = step();
        DoAsShown();
        this->WaitUntil([&] { return step() != current; }, Format("the end of step {0}", current), 2);
    }

    // `atEachStep` runs when the guide has spoken.
    void PlayUntil(
        int last, const std::function<void()>& atEachStep = [] {}) {
        while (step() != last) {
            WaitForTheGuide();
            atEachStep();
            FinishStep();
        }
    }
};
