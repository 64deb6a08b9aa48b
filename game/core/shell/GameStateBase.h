// The base of the six game states: each tears everything down when it is left.
#pragma once

#include <functional>

#include "framework/core/FSMSystem.h"

class GameStateBase : public IFSMState {
public:
    bool TryEnter(const Params&) override { return true; }
    void OnEnter(const Params&) override {}
    void OnExit() override;
    void Update() override {}

protected:
    static constexpr int kCalmFrameRate = 30, kLivelyFrameRate = 60;

    // Runs `enter` shortly afterwards, behind the loading screen; never, if the state is left first.
    static void BehindLoadingScreen(std::function<void()> enter);
    static void OpenDeveloperScreen();
    static void OpenToastsAndTutorial();
};
