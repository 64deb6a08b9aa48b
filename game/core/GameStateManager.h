// The game's state machine and the names of its states; the shell supplies the states themselves.
#pragma once

#include "framework/core/FSMSystem.h"
#include "framework/core/SingletonTemplate.h"

struct GameState {
    static constexpr const char* Init = "Init";
    static constexpr const char* Login = "Login";
    // Takes {} or {whether the first village page shows, the class name of a screen to open above the hub}.
    static constexpr const char* Main = "Main";
    static constexpr const char* Adventure = "Adventure";
    static constexpr const char* Battle = "Battle";
    static constexpr const char* BattleTest = "BattleTest";
};

class GameStateManager : public FSMSystem, public SingletonTemplate<GameStateManager> {
public:
    // Enters "Init", which leads on to "Login".
    void Init(const std::vector<std::shared_ptr<IFSMState>>& states) {
        AddStates(states);
        EnterState(GameState::Init);
    }
};
