#include "game/ui/village/bounty/BountyRewardRow.h"

#include "game/ui/common/Labels.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void BountyRewardRow::Init(const Entry& entry) {
    entry.reward.Show(*icon, node());
    textCount->SetText(CountText(entry.count));
}

void BountyRewardRow::Describe(Schema& schema) const { BIND_FIELDS(icon, textCount); }
