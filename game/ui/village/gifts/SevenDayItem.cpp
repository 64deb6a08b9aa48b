/*
 * Draws one day of the seven-day login rewards. The template binds `type`, which serves as the day
 * number, the login days needed and the gift id at once. OnCreate prepares the fixed texts and
 * must run before Refresh, which sets the claim marks and the reward; the last day goes its own
 * way through ShowHeroOrMaterials.
 */
#include "game/ui/village/gifts/SevenDayItem.h"

#include "game/models/ModelPlayer.h"
#include "game/tables/GameConst.h"
#include "game/tables/Gift.h"
#include "game/tables/GiftConfig.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/Text.h"
#include "game/ui/common/icons/Reward.h"
#include "game/ui/common/tips/Tip.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void SevenDayItem::OnCreate() {
    text_day->SetText(Text::Get(Text::SevenDayDay, type));
    text_Claimed->SetText(Text::Get(Text::Claimed));
    // Saves the template's text as a format before Refresh overwrites it; otherwise a second
    // refresh would find no placeholder to fill.
    _countFormat = itemtext->text();
}

void SevenDayItem::Refresh(bool hasGet, int day) {
    // The cell for day 3 has no dot at 2 login days, and has one from 3 on until it is claimed.
    redPoint->SetActive(!hasGet && day >= type);
    lqObj->SetActive(hasGet);
    const auto gift = GiftConfig::GetItem(type);
    if (!gift) return itemtext->SetText("");

    const Gift::Reward reward = Gift::FirstReward(*gift);
    // The last day writes its own text and icons, so it must leave before the common display
    // below.
    if (type == kLastDay) return ShowHeroOrMaterials(reward.count);
    Reward::OfItem(reward.type, reward.id).Show(*item, item->node());
    itemtext->SetText(Format(_countFormat, reward.count));
}

void SevenDayItem::ShowHeroOrMaterials(int count) {
    // An owner of the hero sees two materials instead, taken from that hero's own row.
    const bool owned = ModelPlayer::inst().IsHeroUnlock(kLastDayHero);
    item->SetActive(!owned);
    item2->SetActive(owned);
    item3->SetActive(owned);
    itemtext->SetText(owned ? Text::Get(Text::SevenDayMaterials, count) : Text::Get(Text::SevenDayHero));

    const auto hero = HeroConfig::GetItem(kLastDayHero);
    if (!hero) return;
    item->SetSprite(hero->smallpicture);
    SetTip(*item, Tip::Simple(hero->name, hero->desc));
    Reward::OfItem(GameConst::ItemType::Item, hero->dmgneed).Show(*item2, item2->node());
    Reward::OfItem(GameConst::ItemType::Item, hero->hpneed).Show(*item3, item3->node());
}

void SevenDayItem::Describe(Schema& schema) const {
    BIND_FIELDS(text_day, text_Claimed, itemtext, lqObj, redPoint, item);
    // Optional because only the last day's cell uses them; the other cells can do without these
    // nodes.
    BIND_OPTIONAL_FIELDS(item2, item3);
    BIND_VALUES(type);
}
