/*
 * Runs one state at a time out of those registered by name, handing the entry parameters to the
 * next state and updates to the current one.
 */
#include "framework/core/FSMSystem.h"

#include "platform/base/Log.h"

namespace Framework {

void FSMSystem::AddState(std::shared_ptr<IFSMState> state) {
    const std::string name = state->Name();
    if (!_stateDict.emplace(name, std::move(state)).second) Log::Error("重复注册状态 : {0}", name);
}

void FSMSystem::AddStates(const std::vector<std::shared_ptr<IFSMState>>& states) {
    for (const auto& state : states) AddState(state);
}

void FSMSystem::EnterState(const std::string& name, const Params& param) {
    if (IsInState(name)) return;
    const auto found = _stateDict.find(name);
    if (found == _stateDict.end()) return Log::Info("can't find the state : {0}", name);
    IFSMState& next = *found->second;
    // Asked before the old state exits, so a refusal leaves that state running.
    if (!next.TryEnter(param)) return Log::Info("enter the state check valid false : {0}", name);

    if (_currentState) {
        _currentState->OnExit();
        _lastState = _currentState;
    }
    // Set before OnEnter, so that a state entered from inside it exits this one and records it as
    // the last.
    _currentState = &next;
    next.OnEnter(param);
}

void FSMSystem::Update() {
    if (_currentState) _currentState->Update();
}

}  // namespace Framework
