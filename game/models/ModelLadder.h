// The player's place on the ladder, the opponents on offer and the ladder's exchange.
#pragma once

#include "game/core/ModelBase.h"
#include "game/models/Record.h"
#include "platform/base/Event.h"
#include "protocol/ladder.pb.h"

class ModelLadder : public ModelBase<ModelLadder> {
public:
    static constexpr int kNoRank = -1;

    Record<ladder::LadderData> data;
    int lastRank = kNoRank;  // the rank before the latest update; the screen resets it once it has shown a climb

    Event<> onLadderUpdate;
    Event<ladder::S2CLadderRank> onLadderRank;

    void Init() override;

    // `heroIndex` is -1 while the player has not chosen a hero.
    void C2SChallengeLadder(int heroIndex, int enemyIndex);
    void C2SLadderExchange(int id);
    void C2SRequestLadderRank();
    void C2SLadderRank();
    void C2SLadderRefreshEnemy();
    void C2SReceiveLadderDaily();
    void C2SReceiveLadderMonth();

private:
    void S2CLadderData(const ladder::S2CLadderData& msg);
    void S2CLadderRank(const ladder::S2CLadderRank& msg);
    void S2CRequestLadderRank(const ladder::S2CRequestLadderRank& msg);
};
