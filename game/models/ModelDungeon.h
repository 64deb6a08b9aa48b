// The player's way down the dungeon: challenges left, its two currencies, its exchange and its ranking.
#pragma once

#include "game/core/ModelBase.h"
#include "game/models/Record.h"
#include "platform/base/Event.h"
#include "protocol/dungeon.pb.h"

class ModelDungeon : public ModelBase<ModelDungeon> {
public:
    Record<dungeon::DungeonData> data;
    Record<dungeon::S2CDungeonBattleResult> result;  // the last battle's reward
    bool isExchange = false;                         // an exchange was sent and is confirmed by the next data

    Event<> onDataUpdate;
    Event<dungeon::S2CDungeonRank> onRank;

    void Init() override;

    bool IsPass(int level) const { return data->currentlevel() >= level; }
    bool CanChallenge(int level) const { return data->currentlevel() >= level - 1; }

    // Either argument is -1 while the player has not chosen it.
    void C2SBeginDungeonBattle(int heroIndex, int level);
    void C2SDungeonBuyChallengeTimes();
    void C2SExchangeExpReward(int index);
    void C2SExchangeDiamondReward(int index);
    void C2SDungeonRank();
    void C2SReceiveDungeonDaily();
    void C2SReceiveDungeonMonth();

private:
    void S2CDungeonData(const dungeon::S2CDungeonData& msg);
    void S2CDungeonBattleResult(const dungeon::S2CDungeonBattleResult& msg);
    void S2CDungeonRank(const dungeon::S2CDungeonRank& msg);
};
