/*
 * Presents three daily gifts that open with the first purchase and claims them one at a time,
 * earliest day first. OnCreate fills in the fixed parts: skills, ability and gift texts.
 * RefreshView redraws the claim state on opening and on each gift update, while goGetReward sends
 * the claim and leaves the redraw to that update. The questions of what is due go to DueGifts.
 */
#include "game/ui/village/gifts/PanelFirstRecharge.h"

#include <algorithm>

#include "game/models/ModelPlayer.h"
#include "game/tables/GameConst.h"
#include "game/tables/Gift.h"
#include "game/tables/HeroConfig.h"
#include "game/ui/common/icons/AblityItem.h"
#include "game/ui/common/icons/RewardStack.h"
#include "game/ui/common/icons/SkillItem.h"
#include "game/ui/common/icons/UIViewItem.h"
#include "game/ui/village/gifts/DueGifts.h"
#include "platform/base/Log.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "protocol/Codes.h"

namespace {

constexpr int kDays = DueGifts::kFirstPurchaseDays;
// Serves twice: owning this hero switches the first gift's display to materials, and the id goes
// along with the last day's claim.
constexpr int kHero = 110;
constexpr int kAbility = 104;
constexpr int kFirstSkill = 1007;
constexpr int kSecondSkill = 1008;

}  // namespace

void PanelFirstRecharge::OnCreate() {
    UIPanel::OnCreate();
    ablityItem->Init(kAbility);
    skillItem1->Init(kFirstSkill);
    skillItem2->Init(kSecondSkill);

    const auto gifts = ModelPlayer::inst().getTypeList(Gift::FirstPurchase);
    // The texts below index entries 0 to 2, so a shorter list is left alone.
    if (gifts.size() < kDays) return;
    ShowFirstDay(*gifts[0]);
    item2->SetText(gifts[1]->description);
    item3->SetText(gifts[2]->description);
}

// The description holds two texts: for the hero, and for the materials that stand in for a hero already owned.
void PanelFirstRecharge::ShowFirstDay(const GiftConfigItem& gift) {
    // For "Hero|20 stones" the bar is at 4: an owner sees "20 stones" from position 5, others see
    // "Hero". Without a bar the find gives npos, givesMaterials stays false even for an owner, and
    // substr(0, npos) yields the whole text.
    const size_t bar = gift.description.find('|');
    const bool givesMaterials = ModelPlayer::inst().IsHeroUnlock(kHero) && bar != std::string::npos;
    item1->SetText(givesMaterials ? gift.description.substr(bar + 1) : gift.description.substr(0, bar));
    itemImg->SetActive(!givesMaterials);
    uiitem1->SetActive(givesMaterials);
    uiitem2->SetActive(givesMaterials);
    if (!givesMaterials) return;

    const Gift::Reward reward = Gift::FirstReward(gift);
    const std::string fields = gift.rewards.empty() ? "" : gift.rewards[0];
    // Fields are one more than their colons: "a:b:c" logs 3.
    Log::Info("newstr:){0}", std::ranges::count(fields, ':') + 1);
    Log::Info("newstr:){0}", fields);
    const auto hero = HeroConfig::GetItem(reward.heroId);
    if (!hero) return;
    // The hero's row tells which two items are given, and the gift's reward tells how many of
    // each.
    uiitem1->Init(RewardStack(GameConst::ItemType::Item, hero->dmgneed, reward.damageItems), false);
    uiitem2->Init(RewardStack(GameConst::ItemType::Item, hero->hpneed, reward.healthItems), false);
}

void PanelFirstRecharge::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    RefreshView();
}

void PanelFirstRecharge::OnClose() {
    // Takes the skill tip down too, so that it does not stay on screen after this panel.
    PanelManager::inst().ClosePanel("PanelTipsSkill");
    UIPanel::OnClose();
}

void PanelFirstRecharge::AddListeners() {
    ModelPlayer::inst().onGiftUpdate.Subscribe(this, &PanelFirstRecharge::RefreshView);
}

void PanelFirstRecharge::RefreshView() {
    const bool purchased = DueGifts::HasPurchased();
    btnGet->SetActive(purchased);
    notPurchased->SetActive(!purchased);
    // Before a purchase no day can be due, so the marks per day are left untouched.
    if (!purchased) return;

    for (int day = 0; day < kDays; ++day) {
        rightList.at(day)->SetActive(ModelPlayer::inst().isGiftGet(Gift::kFirstPurchaseGift + day));
        redList.at(day)->SetActive(DueGifts::IsDueAfterPurchase(day));
    }
    btnGet->SetUsable(DueGifts::DayAfterPurchase().has_value());
}

void PanelFirstRecharge::goGetReward() {
    // Disabled before the request, so a second click cannot send the claim again while the answer
    // is awaited. RefreshView turns it back on if another day is due.
    btnGet->SetUsable(false);
    const auto day = DueGifts::DayAfterPurchase();
    if (!day) return;
    // Days count from 0, so the last is 2 and carries the hero id; days 0 and 1 send 0. With day 0
    // claimed and day 1 due, the request is for kFirstPurchaseGift + 1 with hero 0.
    const int heroId = *day == kDays - 1 ? kHero : 0;
    ModelPlayer::inst().C2SGetGiftRewards(Gift::kFirstPurchaseGift + *day, heroId, RewardFactor::Plain);
}

void PanelFirstRecharge::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(bg, ablityItem, skillItem1, skillItem2, btnGet, item1, item2, item3, uiitem1, uiitem2, itemImg,
                notPurchased, redList, rightList);
    BIND_ACTIONS(goGetReward);
}
