// The six game states, each of which is no more than what it opens on entry.
#pragma once

#include "game/core/GameStateManager.h"
#include "game/core/shell/GameStateBase.h"

// Gives each stage of the game a state object with a name and an entry action. Name returns one of
// the GameState constants, the same kind of value that callers hand to
// GameStateManager::EnterState. The work is done in OnEnter, and three of the states have a static
// DoEnter beside it.
class GameStateInit : public GameStateBase {
public:
    std::string Name() const override { return GameState::Init; }
    void OnEnter(const Params& param) override;

private:
    static void InitConfig();
};

class GameStateLogin : public GameStateBase {
public:
    std::string Name() const override { return GameState::Login; }
    void OnEnter(const Params& param) override;
};

class GameStateMain : public GameStateBase {
public:
    std::string Name() const override { return GameState::Main; }
    void OnEnter(const Params& param) override;

private:
    // Static, so it sees nothing of the state object; what it needs to know must come in as
    // arguments.
    static void DoEnter(bool firstVillagePage, const std::string& screenAbove);
};

class GameStateAdventure : public GameStateBase {
public:
    std::string Name() const override { return GameState::Adventure; }
    void OnEnter(const Params& param) override;

private:
    static void DoEnter();
};

class GameStateBattle : public GameStateBase {
public:
    std::string Name() const override { return GameState::Battle; }
    void OnEnter(const Params& param) override;

private:
    static void DoEnter();
};

class GameStateBattleTest : public GameStateBase {
public:
    std::string Name() const override { return GameState::BattleTest; }
    void OnEnter(const Params& param) override;
};

// All six, for GameStateManager::Init.
std::vector<std::shared_ptr<IFSMState>> MakeGameStates();
