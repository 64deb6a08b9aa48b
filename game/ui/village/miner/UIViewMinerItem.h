// The miner's slot; a click takes the chest that it holds.
#pragma once

#include "game/models/Record.h"
#include "platform/scene/Component.h"
#include "protocol/miner.pb.h"

class Image;

class UIViewMinerItem : public Component {
public:
    void Init(const Record<miner::MinerSlotData>& data, bool isUnlock, int index);
    void Describe(Schema& schema) const override;

private:
    void OnClick();

    Handle<Node> show, tips, idle;
    Handle<Image> imgChest;
    int _index = 0;
};
