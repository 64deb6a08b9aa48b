// Covers the screen with the hold-on overlay while one of a few requests waits for its answer.
#pragma once

#include "game/core/ModelBase.h"

class ModelNet : public ModelBase<ModelNet> {
public:
    static constexpr const char* kHoldOnPanel = "PanelNetHoldOn";

    void Init() override;

private:
    void OnSendMsg(const Message& message);
    void OnReceiveMsg(const Message& message);

    std::vector<MessageType> _lockMsgList;
    std::vector<MessageType> _unlockMsgList;
};
