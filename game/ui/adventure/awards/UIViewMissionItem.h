// One mission of the run with its progress and its gold.
#pragma once

#include "platform/scene/Component.h"
#include "protocol/mission.pb.h"

class Label;

class UIViewMissionItem : public Component {
public:
    void Init(const mission::Mission& mission);
    void Describe(Schema& schema) const override;

private:
    Handle<Label> textName, textDesc, textGold, textProcess;
};
