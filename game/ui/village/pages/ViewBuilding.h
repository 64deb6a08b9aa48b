// One building on a village page: alive and with its level once it is built, locked until then.
#pragma once

#include "game/models/Record.h"
#include "game/tables/BuildingConfig.h"
#include "platform/scene/Component.h"
#include "protocol/player.pb.h"

class Label;
class UIFrameAnim;

class ViewBuilding : public Component {
public:
    int buildingId = 0;

    void Refresh(const Record<player::BuildingInfo>& info);
    void Describe(Schema& schema) const override;

private:
    void OnStart() override;
    void OnClick();

    Handle<Label> textLevel, textName;
    Handle<Node> lockImg;
    Handle<UIFrameAnim> _anim;
    BuildingConfig::Row _cfg;
};
