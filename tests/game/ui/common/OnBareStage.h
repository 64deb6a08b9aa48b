// The fixture of the shared widgets' tests: the running game with nothing on screen but what the test puts there.
#pragma once

#include "tests/support/GameTest.h"

template <class Base = GameTest>
class OnBareStage : public Base {
protected:
    // `children` are the elements of a node named "Stage" that fills the screen.
    Node& Stage(const std::string& children = {}) {
        this->EnterAccount();
        PanelManager::inst().ClosePanel("PanelLogin");
        this->seen = {};
        return this->Show(R"(<Node name="Stage" anchor="fill">)" + children + "</Node>");
    }
};
