// What the game manager asks of every model; models derive from ModelBase.
#pragma once

class Model {
public:
    // Registers the handlers of the model's messages.
    virtual void Init() {}
    virtual void OnDestory() = 0;
    // The server has resumed the session after a lost connection.
    virtual void OnReconnect() {}

protected:
    ~Model() = default;
};
