/*
 * Shows one day of the calendar with its reward's icon and count. Init fills the view from the
 * gift table; the mark for the next day is separate, and Init leaves it as it was.
 */
#include "game/ui/village/gifts/UIViewSignInItem.h"

#include "game/tables/Gift.h"
#include "game/tables/Text.h"
#include "game/ui/common/icons/Reward.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void UIViewSignInItem::Init(int day, bool signIn) {
    const Gift::Reward reward = Gift::SignInReward(day);
    textDay->SetText(Text::Get(Text::SignInDay, day));
    signInObj->SetActive(signIn);
    icon->SetSprite(CoinSpritePath(reward.id));
    textNumber->SetText(reward.count);
}

void UIViewSignInItem::MarkAsNext(bool next) { nextObj->SetActive(next); }

void UIViewSignInItem::Describe(Schema& schema) const { BIND_FIELDS(signInObj, nextObj, textDay, textNumber, icon); }
