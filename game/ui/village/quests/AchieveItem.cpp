#include "game/ui/village/quests/AchieveItem.h"

#include "game/models/ModelAchievement.h"
#include "game/tables/AchievementConfig.h"
#include "platform/base/Log.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "protocol/Codes.h"

namespace {

// A requirement in this range names an area or a hero, and is no count.
constexpr int kFirstSubject = 101;
constexpr int kLastSubject = 136;

// An empty requirement has no target to count to: reading its first entry would run off the list.
bool IsCount(const std::vector<int>& requirement) {
    return requirement.size() == 1 && (requirement[0] < kFirstSubject || requirement[0] > kLastSubject);
}

}  // namespace

void AchieveItem::Init(const achievement::Achievement& data) {
    _acId = data.id();
    _claimable = data.state() == GoalState::Reached;
    redTip->SetActive(_claimable);
    btnLq->SetActive(_claimable);

    const auto row = AchievementConfig::GetItem(_acId);
    emblem->SetSprite(Format("UI/Sprites/Quest/page{0}.png", row->page));
    title->SetText(row->name);
    describe->SetText(row->description);
    gold->SetText(row->gold);
    diamond->SetText(row->diamond);
    diamondSp->SetActive(row->diamond > 0);
    jindu->SetActive(IsCount(row->requirement));
    if (IsCount(row->requirement)) jindu->SetText(Format("{0}/{1}", data.complete(), row->requirement[0]));
}

void AchieveItem::OnBtnLqClick() {
    if (!_claimable) return Log::Info("已经领取过该奖励");
    ModelAchievement::inst().C2SGetAchievementRewards(_acId);
}

void AchieveItem::Describe(Schema& schema) const {
    BIND_FIELDS(title, describe, jindu, gold, diamond, btnLq, redTip, diamondSp, emblem);
    BIND_ACTIONS(OnBtnLqClick);
}
