/*
 * Draws one lock row: the card, whether it is still locked, and progress such as 3/10. Init judges
 * the row by what the player has done with the row's hero. The click handler is set once and reads
 * the row and the lock's state at the time of the click, so it stays right when the item is
 * reused.
 */
#include "game/ui/heroes/collection/UIViewCollectionLockedCardItem.h"

#include "game/models/ModelCollection.h"
#include "game/models/ModelMission.h"
#include "game/models/ModelPlayer.h"
#include "game/rules/CardLock.h"
#include "game/tables/HeroConfig.h"
#include "game/ui/common/cards/CardItem.h"
#include "platform/base/Format.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

namespace {

CardLock::Deeds DeedsWith(int heroId) {
    const auto hero = ModelPlayer::inst().GetHeroInfo(heroId);
    return {ModelMission::inst().GetHeroMissionCount(heroId), hero->damagelevel(), hero->healthlevel()};
}

// A row without a known hero gets an empty name, and one without a condition an empty threshold.
std::string GetLockInfo(const CardlockConfigItem& row, const CardLock& lock) {
    const auto hero = HeroConfig::GetItem(row.hero);
    return Format(row.desc, hero ? hero->name : "", lock.HasCondition() ? std::to_string(lock.threshold) : "");
}

}  // namespace

void UIViewCollectionLockedCardItem::OnCreate() {
    item->isClickShowTips = false;
    item->onClick = [this](int) { item->ShowCardTips(locked->activeSelf() ? _cfg : nullptr); };
}

void UIViewCollectionLockedCardItem::Init(const CardlockConfig::Row& row) {
    _cfg = row;
    const CardLock lock = CardLock::Of(*row, DeedsWith(row->hero));
    // Either way is enough: a card that the model lists as unlocked is open even at 3 of 10, and
    // one whose condition is met is open even if not listed.
    const bool isLocked = !ModelCollection::inst().IsCardUnlock(row->cardId) && !lock.IsMet();

    locked->SetActive(isLocked);
    // Emptied too when no condition holds: a reused item would go on showing the last card's progress.
    textLock->SetText(isLocked && lock.HasCondition() ? Format("{0}/{1}", lock.progress, lock.threshold) : "");
    item->SetGray(isLocked);
    item->Init(row->cardId);
    item->SetLockInfo(GetLockInfo(*row, lock));
}

void UIViewCollectionLockedCardItem::Describe(Schema& schema) const { BIND_FIELDS(item, locked, textLock); }
