/*
 * Draws an owned hero and passes the player's training and rune choices to ModelPlayer.
 * ShowOwnedHero fills the sheet and stores in the two _canUpgrade flags whether each side can be
 * paid for; Train relies on those flags, so they are as fresh as the last ShowOwnedHero. Rune
 * clicks go to the derived class, and OpenRunePicker gets its answers back through
 * OnSelectRuneStone and OnUnequipRuneStone. All these requests use _selectHeroId, which is read
 * but not set here: the derived class must keep it on the hero shown.
 */
#include "game/ui/heroes/hero/HeroSheet.h"

#include "game/core/AnimationPlayer.h"
#include "game/core/ModelMessage.h"
#include "game/models/ModelPlayer.h"
#include "game/rules/TrainingRules.h"
#include "game/tables/GameConst.h"
#include "game/tables/HeroIncConfig.h"
#include "game/tables/RuneConfig.h"
#include "game/tables/Text.h"
#include "game/ui/common/Labels.h"
#include "game/ui/common/icons/AblityItem.h"
#include "game/ui/common/icons/Reward.h"
#include "game/ui/common/icons/SkillItem.h"
#include "game/ui/heroes/runes/RuneStones.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

// A needType of this value means that the level costs gold; any other means the item named in the
// hero's row.
constexpr int kPaidInGold = 1;
constexpr int kTextFullyTrained = 2680, kTextNextBonus = 2687;
constexpr float kPercent = 100;
// The plus sign is small, so that the slot's shape shows around it.
constexpr float kEmptySlotScale = 0.5f;
constexpr const char* kEmptySlotIcon = "UI/Sprites/Common/common_addsmall.png";

// One side's columns of HeroIncConfig, and the text of its bonus.
struct TrainingColumns {
    // Pointers to members let ShowTraining read either side of a row with the same code.
    int HeroIncConfigItem::*needed;
    int HeroIncConfigItem::*needType;
    float HeroIncConfigItem::*bonus;
    int bonusText;
};
constexpr TrainingColumns kDamageColumns{&HeroIncConfigItem::dmgItemneed, &HeroIncConfigItem::needtype1,
                                         &HeroIncConfigItem::dmgInc, Text::TrainingDamageBonus};
constexpr TrainingColumns kHealthColumns{&HeroIncConfigItem::hpItemneed, &HeroIncConfigItem::needtype2,
                                         &HeroIncConfigItem::hpInc, Text::TrainingHealthBonus};

// A slot's number is also the rune color it takes: slot 2 accepts only color 2, and only if the
// rune's column for this hero holds 1. A stone whose rune has no row never fits.
bool Fits(const player::RuneStoneInfo& stone, int heroId, int slot) {
    const auto rune = RuneConfig::GetItem(stone.id());
    return rune && rune->color == slot && RuneConfig::HeroColumn(*rune, heroId) == 1;
}

}  // namespace

template <class Base>
void HeroSheet<Base>::OnCreate() {
    Base::OnCreate();
    btnDmgUpgrade->onClick.Subscribe(this, &HeroSheet::OnBtnDmgUpgradeClick);
    btnHpUpgrade->onClick.Subscribe(this, &HeroSheet::OnBtnHpUpgradeClick);
    btnDetail->onClick.Subscribe(this, [this] {
        // The id is read at the click, so the button follows the selected hero; without a row for
        // it nothing opens.
        if (HeroConfig::GetItem(_selectHeroId)) PanelManager::inst().OpenPanel("PanelHeroDetail", {_selectHeroId});
    });
    // Each handler captures its own copy of `slot`, which stays right after the loop has moved on.
    for (int slot = 0; slot < kRuneSlots; ++slot)
        runeButton(slot).onClick.Subscribe(this, [this, slot] { OnRuneSlotClick(slot); });
}

template <class Base>
void HeroSheet<Base>::ShowOwnedHero(const HeroConfigItem& row, const player::PlayerHero& hero) {
    ablityItem->Init(row.abilltyID);
    skillItem1->Init(row.skill1ID);
    skillItem2->Init(row.skill2ID);
    textDmgLevel->SetText(LevelText(hero.damagelevel()));
    textHpLevel->SetText(LevelText(hero.healthlevel()));
    for (int slot = 0; slot < kRuneSlots; ++slot) ShowRune(slot, RuneGuid(hero, slot));
    _canUpgradeDmg = ShowTraining(Training::Damage, hero.damagelevel(), row.dmgneed);
    _canUpgradeHealth = ShowTraining(Training::Health, hero.healthlevel(), row.hpneed);
}

template <class Base>
bool HeroSheet<Base>::ShowTraining(Training side, int level, int itemId) {
    const bool isDamage = side == Training::Damage;
    const TrainingColumns& columns = isDamage ? kDamageColumns : kHealthColumns;
    Label& count = *(isDamage ? textDmgItemCount : textHpItemCount);
    // The last row's price leads nowhere, as training does not go past it.
    const auto step = TrainingRules::IsTopLevel(level) ? nullptr : HeroIncConfig::GetItem(level);
    // `step` is tested first, as at the top level there is no row to read.
    const bool inGold = step && (*step).*columns.needType == kPaidInGold;

    // Turns a bonus into the number shown, 0.25 into 25, for this level and for the next; its own
    // `level` hides the parameter.
    const auto percentAt = [&](int level) { return TrainingRules::Bonus(level, columns.bonus) * kPercent; };
    (isDamage ? textDmgDesc : textHpDesc)->SetText(Text::Get(columns.bonusText, percentAt(level)));
    (isDamage ? textDmgNext : textHpNext)->SetText(step ? Text::Get(kTextNextBonus, percentAt(level + 1)) : "");
    (isDamage ? btnDmgUpgrade : btnHpUpgrade)->SetUsable(bool(step));
    (isDamage ? iconDmgItem : iconHpItem)->SetSprite(inGold ? CoinSpritePath(GameConst::Coin::Gold) : "");
    // Gold shows the coin and passes 0 here; an item clears the coin and passes its id; at the top
    // level both are empty.
    ShowMaterial(side, step && !inGold ? itemId : 0);
    // A text takes the place of the count, and the false returned keeps Train from asking for a
    // level that does not exist.
    if (!step) {
        count.SetText(Text::Get(kTextFullyTrained));
        return false;
    }
    // Holding exactly the price is enough: with 20 needed, 20 held gives true and 19 gives false.
    const int held = inGold ? ModelPlayer::inst().info->gold() : ModelPlayer::inst().GetItemCount(itemId);
    const int needed = (*step).*columns.needed;
    ShowOwned(count, held, needed);
    return held >= needed;
}

// Asks for the next level. For a hero not owned it ends silently, for a side that cannot be
// trained with a toast. OnTrainingSent runs as soon as the request has been made, and not in those
// two cases.
template <class Base>
void HeroSheet<Base>::Train(Training side) {
    if (!ModelPlayer::inst().IsHeroUnlock(_selectHeroId)) return;
    const bool isDamage = side == Training::Damage;
    if (!(isDamage ? _canUpgradeDmg : _canUpgradeHealth)) return ShowToast(Text::CannotTrain);
    ModelPlayer::inst().C2SUpgradeHero(_selectHeroId, isDamage);
    OnTrainingSent(side);
}

// There is no range check: any slot but 0 and 1 gives the third button, and RuneGuid likewise the
// third stone.
template <class Base>
Button& HeroSheet<Base>::runeButton(int slot) const {
    return *(slot == 0 ? btnRuneStone0 : slot == 1 ? btnRuneStone1 : btnRuneStone2);
}

template <class Base>
int HeroSheet<Base>::RuneGuid(const player::PlayerHero& hero, int slot) {
    return slot == 0 ? hero.runestone0() : slot == 1 ? hero.runestone1() : hero.runestone2();
}

// Needs both the player's stone with that guid and its row in RuneConfig; if either is missing,
// the slot gets the plus sign.
template <class Base>
void HeroSheet<Base>::ShowRune(int slot, int guid) {
    const auto stone = ModelPlayer::inst().GetRuneStoneInfo(guid);
    const auto rune = stone ? RuneConfig::GetItem(stone->id()) : nullptr;
    const Node& button = runeButton(slot).node();
    Image& picture = *button.GetInChildren<Image>();
    picture.SetSprite(rune ? rune->picture : kEmptySlotIcon);
    // Set in both cases, or a slot that had been empty would keep the small scale once filled.
    picture.node().SetScale(rune ? 1 : kEmptySlotScale);
}

template <class Base>
void HeroSheet<Base>::OpenRunePicker(const player::PlayerHero& hero, int slot) {
    // Rebuilt on each opening, or stones for another slot or hero would still be offered.
    _runeStoneList.clear();
    for (const player::RuneStoneInfo& stone : ModelPlayer::inst().info->runestones())
        if (Fits(stone, hero.id(), slot)) _runeStoneList.push_back(stone);

    // The picker may outlive this sheet, so each action goes through a handle and does nothing
    // once the sheet is gone. A bare `this` would be left dangling.
    const auto whileAlive = [self = Handle<HeroSheet>(this)](auto action) -> RuneStoneAction {
        return [self, action](const player::RuneStoneInfo& stone) {
            if (self) (self.get()->*action)(stone);
        };
    };
    PanelManager::inst().OpenPanel("PanelRuneStoneEquip",
                                   {_runeStoneList, whileAlive(&HeroSheet::OnSelectRuneStone),
                                    whileAlive(&HeroSheet::OnUnequipRuneStone), RuneGuid(hero, slot)});
}

template <class Base>
void HeroSheet<Base>::OnSelectRuneStone(const player::RuneStoneInfo& stone) {
    ModelPlayer::inst().C2SEquipRuneStone(_selectHeroId, stone.guid());
    PanelManager::inst().ClosePanel("PanelRuneStoneEquip");
}

// Makes the same request as OnSelectRuneStone, but leaves the picker open.
template <class Base>
void HeroSheet<Base>::OnUnequipRuneStone(const player::RuneStoneInfo& stone) {
    ModelPlayer::inst().C2SEquipRuneStone(_selectHeroId, stone.guid());
}

template <class Base>
void HeroSheet<Base>::Describe(Schema& schema) const {
    Base::Describe(schema);
    BIND_FIELDS(heroAnim, ablityItem, skillItem1, skillItem2, btnDmgUpgrade, btnHpUpgrade, btnDetail, btnFigure,
                btnRuneStone0, btnRuneStone1, btnRuneStone2, textDmgLevel, textHpLevel, textDmgDesc, textHpDesc,
                textDmgItemCount, textHpItemCount, iconDmgItem, iconHpItem, textDmgNext, textHpNext);
}

// The template's bodies are in this .cpp, so both uses are instantiated here; another Base would
// need its own line to link.
template class HeroSheet<UIPanel>;
template class HeroSheet<Component>;
