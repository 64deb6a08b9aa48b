/*
 * Fills one month card's view from its table row and from the card the player holds, and sends the
 * claim for it. Refresh does the display work in one pass: first what the table says, then what
 * depends on owning the card. The claim handler only sends the request and leaves the view as it
 * is.
 */
#include "game/ui/village/gifts/UIViewMonthCardItem.h"

#include "game/core/ModelSystem.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/Text.h"
#include "game/tables/YuekaConfig.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void UIViewMonthCardItem::Refresh() {
    const auto row = YuekaConfig::GetItem(id);
    if (!row) return SetActive(false);
    const ModelPlayer& player = ModelPlayer::inst();
    textName->SetText(row->name);
    textDiamond->SetText(row->dailyget);
    textDiamond2->SetText(row->getxuezuan);
    if (unlockHero) {
        const auto hero = HeroConfig::GetItem(row->unlockhero);
        unlockHero->SetActive(hero && !player.IsHeroUnlock(hero->id));
        if (hero) imgHero->SetSprite(hero->smallpicture);
    }

    const auto card = player.GetMonthCard(id);
    textTime->node().parent()->SetActive(bool(card));
    btnReceive->SetActive(bool(card));
    notOwned->SetActive(!card);
    if (!card) return;
    btnReceive->SetUsable(player.CanReceiveMonthCard(card));
    const int64_t now = ModelSystem::inst().serverTime;
    // Division drops the part day: a day and a half left shows 1, and less than a day shows 0. A
    // card whose time has passed also gives 0, not a negative count.
    const int64_t daysLeft = card->time() > now ? (card->time() - now) / DateTime::kSecondsPerDay : 0;
    textTime->SetText(ToText(daysLeft) + Text::Get(Text::DaysSuffix));
}

void UIViewMonthCardItem::OnBtnReceiveClick() { ModelPlayer::inst().C2SReceiveMonthCard(id); }

void UIViewMonthCardItem::Describe(Schema& schema) const {
    BIND_FIELDS(textName, textTime, textDiamond, textDiamond2, btnReceive, notOwned);
    BIND_OPTIONAL_FIELDS(unlockHero, imgHero);
    BIND_VALUES(id);
    BIND_ACTIONS(OnBtnReceiveClick);
}
