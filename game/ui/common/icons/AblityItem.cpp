#include "game/ui/common/icons/AblityItem.h"

#include "game/tables/AbilityConfig.h"
#include "game/ui/common/tips/Tip.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"

void AblityItem::Init(int id) {
    const auto ability = AbilityConfig::GetItem(id);
    // A reused item would otherwise keep the last ability's picture, and hold a tip that has no row to show.
    icon->SetSprite(ability ? ability->picture : "");
    SetTip(node(), ability ? Tip::Ability(id) : Tip());
}

void AblityItem::Describe(Schema& schema) const { BIND_FIELDS(icon); }
