/*
 * Keeps the player's ladder record together with the rank held before the latest update, so that
 * listeners can compare the two. Both a full data message and a rank answer move the current rank
 * into lastRank, store the new one and then raise onLadderUpdate. The ranking itself is passed on
 * to listeners and not stored.
 */
#include "game/models/ModelLadder.h"

#include "game/models/Requests.h"
#include "game/tables/PvprewardConfig.h"

void ModelLadder::Init() {
    Listen(&ModelLadder::S2CLadderData);
    Listen(&ModelLadder::S2CLadderRank);
    Listen(&ModelLadder::S2CRequestLadderRank);
}

void ModelLadder::S2CLadderData(const ladder::S2CLadderData& msg) {
    // Must run before the record is replaced: with rank 12 held and 9 arriving, lastRank becomes
    // 12. The first record leaves lastRank untouched.
    if (data) lastRank = data->rank();
    data = RecordIf(msg.has_data(), msg.data());
    onLadderUpdate.Raise();
}

void ModelLadder::S2CLadderRank(const ladder::S2CLadderRank& msg) { onLadderRank.Raise(msg); }

void ModelLadder::S2CRequestLadderRank(const ladder::S2CRequestLadderRank& msg) {
    // The answer carries just a rank to patch in, so without a record it is ignored.
    if (!data) return;
    lastRank = data->rank();
    data.Edit().set_rank(msg.rank());
    onLadderUpdate.Raise();
}

void ModelLadder::C2SChallengeLadder(int heroIndex, int enemyIndex) {
    if (!Require(heroIndex >= 0, Text::ChooseLadderHero)) return;
    Send<ladder::C2SChallengeLadder>(heroIndex, enemyIndex);
}

void ModelLadder::C2SLadderExchange(int id) {
    const auto reward = PvprewardConfig::GetItem(id);
    if (!reward || !Require(data->coin() >= reward->cost, Text::NotEnoughLadderCoins)) return;
    ConfirmSent(Text::ExchangeDone);
    Send<ladder::C2SLadderExchange>(id);
}

void ModelLadder::C2SRequestLadderRank() { Send<ladder::C2SRequestLadderRank>(); }

void ModelLadder::C2SLadderRank() { Send<ladder::C2SLadderRank>(); }

void ModelLadder::C2SLadderRefreshEnemy() { Send<ladder::C2SLadderRefreshEnemy>(); }

void ModelLadder::C2SReceiveLadderDaily() { Send<ladder::C2SReceiveLadderDaily>(); }

void ModelLadder::C2SReceiveLadderMonth() { Send<ladder::C2SReceiveLadderMonth>(); }
