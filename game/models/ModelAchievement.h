// The player's achievements and the claims of their rewards.
#pragma once

#include <vector>

#include "game/core/ModelBase.h"
#include "platform/base/Event.h"
#include "protocol/achievement.pb.h"

// Holds the achievement list and lets other code ask for a claimable entry or send a claim.
// Listeners learn of new data through onRefreshAchievement.
class ModelAchievement : public ModelBase<ModelAchievement> {
public:
    std::vector<achievement::Achievement> achList;

    Event<> onRefreshAchievement;
    // Raised through GoldGet; neither push handler touches it.
    Event<> onGoldC2S;

    void Init() override;

    bool CanClaimAny() const;
    void C2SGetAchievementRewards(int id);
    void GoldGet() const { onGoldC2S.Raise(); }

private:
    void S2CUpdateAchievementData(const achievement::S2CUpdateAchievementData& msg);
    void S2CUpdateAchievementList(const achievement::S2CUpdateAchievementList& msg);
};
