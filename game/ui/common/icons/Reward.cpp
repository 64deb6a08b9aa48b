/*
 * Turns a type code and an id into a picture path and a tip, through small builders that look the
 * id up in its table where it has one. OfType and OfItem switch over separate sets of codes,
 * RewardType and ItemType, so a code of one must not be passed to the other. Show then applies the
 * result.
 */
#include "game/ui/common/icons/Reward.h"

#include "game/tables/GameConst.h"
#include "game/tables/ItemConfig.h"
#include "game/tables/PackConfig.h"
#include "game/tables/RuneConfig.h"
#include "game/tables/Text.h"
#include "platform/ui/Image.h"

using namespace GameConst;

namespace {

Reward Currency(int coinId) { return {CoinSpritePath(coinId), Tip::Coin(coinId)}; }

Reward TrainingItem(int itemId) {
    const auto item = ItemConfig::GetItem(itemId);
    // A missing row still gives a Reward whose picture is set, so Show calls SetSprite; the
    // default Reward of an unknown type has no picture at all, and Show then skips the icon.
    return item ? Reward{item->picture, Tip::Item(itemId)} : Reward{""};
}

Reward NewRune(int runeId) {
    const auto rune = RuneConfig::GetItem(runeId);
    return rune ? Reward{rune->picture, Tip::Rune(runeId, 1)} : Reward{""};
}

Reward Pack(int packId) {
    const auto pack = PackConfig::GetItem(packId);
    return {pack ? pack->pictureLibao : ""};
}

Reward Mystery() {
    return {"UI/Sprites/Common/wenhao.png",
            Tip::Simple(Text::Get(Text::MysteryRewardTitle), Text::Get(Text::MysteryRewardTip))};
}

}  // namespace

std::string CoinSpritePath(int coinId) { return Format("UI/Sprites/Coin/{0}.png", coinId); }

Reward Reward::OfType(int rewardType, int value) {
    switch (rewardType) {
        case RewardType::Gold: return Currency(Coin::Gold);
        case RewardType::Rune: return NewRune(value);
        case RewardType::Item: return TrainingItem(value);
        case RewardType::ArenaTicket: return Currency(Coin::ArenaTicket);
        case RewardType::MercenaryCoin: return Currency(Coin::MercenaryCoin);
        case RewardType::RevivePotion: return Currency(Coin::RevivePotion);
        case RewardType::Mystery: return Mystery();
        default: return {};
    }
}

Reward Reward::OfItem(int itemType, int itemId) {
    switch (itemType) {
        case ItemType::Item: return TrainingItem(itemId);
        // Naming only the path leaves the tip at its default. OfType builds its currencies with
        // Currency instead, which adds the coin's tip.
        case ItemType::Diamond: return {CoinSpritePath(Coin::Diamond)};
        case ItemType::Gold: return {CoinSpritePath(Coin::Gold)};
        case ItemType::RevivePotion: return {CoinSpritePath(Coin::RevivePotion)};
        case ItemType::MercenaryCoin: return {CoinSpritePath(Coin::MercenaryCoin)};
        case ItemType::Pack: return Pack(itemId);
        default: return {};
    }
}

void Reward::Show(Image& icon, Node& control) const {
    if (picture) icon.SetSprite(*picture);
    // Runs even without a picture, so an unknown kind hands the control a default tip in place of
    // an earlier one.
    SetTip(control, tip);
}
