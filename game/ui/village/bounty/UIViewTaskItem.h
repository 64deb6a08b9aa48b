// One kind of bounty on the list: open to be accepted, or locked with its progress.
#pragma once

#include "game/tables/WantedMissionConfig.h"
#include "platform/scene/Component.h"

class Image;
class Label;

class UIViewTaskItem : public Component {
public:
    void Init(WantedMissionConfig::Row cfg);
    void Describe(Schema& schema) const override;

private:
    void OnClick();

    Handle<Node> unlockObj, lockObj;
    Handle<Label> textSelectName, textLockName, textLast;
    Handle<Image> process, emblem;
    WantedMissionConfig::Row _cfg;
    bool _isUnlock = false;
};
