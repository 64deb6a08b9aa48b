// Asks for the village's leaderboard and hands the answer to whoever listens.
#pragma once

#include "game/core/ModelBase.h"
#include "platform/base/Event.h"
#include "protocol/rank.pb.h"

class ModelRank : public ModelBase<ModelRank> {
public:
    Event<rank::S2CRequestRank> onRankUpdate;

    void Init() override;
    void C2SRequestRank();

private:
    void S2CRequestRank(const rank::S2CRequestRank& msg);
};
