// The launch flags and the passes over all models; it also keeps the server clock ticking.
#pragma once

#include <vector>

#include "framework/core/SingletonBehaviour.h"

class Model;

class GameManager : public SingletonBehaviour<GameManager> {
public:
    // Gives a model's current instance, making one if need be.
    using ModelAccess = Model& (*)();

    bool enableGM = false;
    bool enableGuide = true;
    bool enableLogViewer = false;  // for a build that puts one into the scene, as the node "LogViewer"
    bool enableLog = true;
    bool enableTestBench = false;  // begin leads to the battle test bench

    // Every pass visits the models in this order, which is also the order in which their handlers run.
    template <class... Models>
    void InitModels() {
        _models = {+[]() -> Model& { return Models::inst(); }...};
        InitEach();
    }
    // Replaces every model by a fresh one.
    void DestoryModels();
    void NotifyReconnect();
    // Leaves no model behind; for the end of the run.
    void DropModels();

    // The main loop ends after this frame.
    void Quit() { _quitting = true; }
    bool quitting() const { return _quitting; }

protected:
    void OnUpdate(float deltaTime) override;

private:
    void InitEach();

    std::vector<ModelAccess> _models;
    bool _quitting = false;
};
