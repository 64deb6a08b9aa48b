/*
 * The passes go through stored accessors, not model pointers, because OnDestory drops the instance
 * and the next access makes a fresh one.
 */
#include "game/core/GameManager.h"

#include "game/core/ModelSystem.h"

void GameManager::InitEach() {
    for (const ModelAccess model : _models) model().Init();
}

void GameManager::DestoryModels() {
    for (const ModelAccess model : _models) {
        model().OnDestory();
        model().Init();
    }
}

void GameManager::NotifyReconnect() {
    for (const ModelAccess model : _models) model().OnReconnect();
}

void GameManager::DropModels() {
    // The list is emptied first, so a later pass cannot bring models back.
    for (const ModelAccess model : std::exchange(_models, {})) model().OnDestory();
}

void GameManager::OnUpdate(float deltaTime) { ModelSystem::inst().Update(deltaTime); }
