// A machine of named states, and the interface of its states.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Params.h"

namespace Framework {

class IFSMState {
public:
    virtual ~IFSMState() = default;
    virtual std::string Name() const = 0;
    // False refuses the entry.
    virtual bool TryEnter(const Params& param) = 0;
    virtual void OnEnter(const Params& param) = 0;
    virtual void OnExit() = 0;
    virtual void Update() = 0;
};

class FSMSystem {
public:
    virtual ~FSMSystem() = default;

    // A second state of one name is refused.
    void AddState(std::shared_ptr<IFSMState> state);
    void AddStates(const std::vector<std::shared_ptr<IFSMState>>& states);

    // Entering the current state does nothing. A state's OnEnter may itself enter another.
    virtual void EnterState(const std::string& name, const Params& param = {});
    void Update();

    // Both are empty while there is no such state.
    std::string currentState() const { return _currentState ? _currentState->Name() : std::string(); }
    std::string GetLastState() const { return _lastState ? _lastState->Name() : std::string(); }
    bool IsInState(std::string_view name) const { return _currentState && _currentState->Name() == name; }

private:
    std::map<std::string, std::shared_ptr<IFSMState>> _stateDict;
    IFSMState* _currentState = nullptr;
    IFSMState* _lastState = nullptr;
};

}  // namespace Framework

using Framework::FSMSystem;
using Framework::IFSMState;
