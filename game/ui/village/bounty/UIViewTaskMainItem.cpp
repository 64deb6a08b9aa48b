#include "game/ui/village/bounty/UIViewTaskMainItem.h"

#include "game/core/AnimationPlayer.h"
#include "game/tables/GameConst.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/MonsterConfig.h"
#include "game/tables/Text.h"
#include "game/ui/common/icons/Reward.h"
#include "game/ui/village/bounty/BountyRewardRow.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

constexpr Color kFinishedName{0x87 / 255.f, 0xA0 / 255.f, 0x66 / 255.f};
constexpr Color kWantedName{0xA2 / 255.f, 0x43 / 255.f, 0x3D / 255.f};
// Which item the bonus will be is known only once the fight is won.
constexpr const char* kBonusPicture = "UI/Sprites/item/999.png";
constexpr int kBonusCount = 5;
constexpr int kTextBonusTip = 3076;

}  // namespace

void UIViewTaskMainItem::Init(const task::TaskAdventure& info) {
    const auto monster = MonsterConfig::GetItem(info.monsterid());
    anim->Play(monster ? monster->anim : "");
    textBossName->SetText(monster ? monster->name : "");
    ShowRewards(info.reward());

    const auto hero = HeroConfig::GetItem(info.heroid());
    imgPro->SetSprite(hero ? hero->smallpicture : "");
    textHeroName->SetText(hero ? Text::Get(Text::BountyHero, hero->name) : "");
    ShowFinished(info.isfinish());
}

void UIViewTaskMainItem::ShowRewards(const task::TaskReward& reward) {
    const BountyRewardRow::Entry entries[] = {
        // A diamond on the desktop too: a gold coin there would show a currency that is not paid.
        {BountyRewardRow::Pay(), reward.diamond()},
        {Reward::OfItem(GameConst::ItemType::Item, reward.itemid()), reward.count()},
        {{kBonusPicture, Tip::String(Text::Get(kTextBonusTip))}, kBonusCount},
    };
    rewardList->Show<BountyRewardRow>(entries, std::mem_fn(&BountyRewardRow::Init));
}

void UIViewTaskMainItem::ShowFinished(bool finished) {
    backfinish->SetActive(finished);
    finish->SetActive(finished);
    backUnfinish->SetActive(!finished);
    unfinish->SetActive(!finished);
    textBossName->SetColor(finished ? kFinishedName : kWantedName);
    item->SetEnabled(!finished);
}

void UIViewTaskMainItem::Describe(Schema& schema) const {
    BIND_FIELDS(anim, textBossName, textHeroName, rewardList, imgPro, backUnfinish, backfinish, unfinish, finish, item);
}
