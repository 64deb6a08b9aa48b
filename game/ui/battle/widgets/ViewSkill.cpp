/*
 * Sets up a side's skill buttons and its one rune button, then passes later changes on to them.
 * Init picks the usable rune, chooses the frame and fills the list. UpdateSkill and UpdateRune
 * match a button by id, and ShowReadiness tells the buttons what stands in their way. Skill
 * buttons are reached through skillItems, which reads the list afresh on each call.
 */
#include "game/ui/battle/widgets/ViewSkill.h"

#include "game/ui/battle/widgets/BattleRuneItem.h"
#include "game/ui/battle/widgets/BattleSkillItem.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"

namespace {

constexpr int kWidestFrame = 3;

}  // namespace

void ViewSkill::Init(const google::protobuf::RepeatedPtrField<battle::BattleSkill>& skills,
                     const google::protobuf::RepeatedPtrField<battle::BattleRune>& runes) {
    int buttons = skills.size();
    if (const battle::BattleRune* rune = SkillRules::UsableRuneAmong(runes)) {
        ++buttons;
        runeItem->Init(*rune);
        runeItem->SetActive(true);
    }
    // Once hidden, the bar stays so for the rest of the battle.
    if (buttons == 0) return SetActive(false);

    // Two skills and a usable rune give 3 and load skill3.png. A count above kWidestFrame keeps
    // the sprite that the frame already has.
    if (buttons <= kWidestFrame) back->SetSprite(Format("UI/Sprites/Battle/skill{0}.png", buttons));
    back->SetNativeSize();
    itemList->SetActive(!skills.empty());
    itemList->Show<BattleSkillItem>(skills, [](BattleSkillItem& item, const auto& skill) { item.Init(skill); });
}

std::vector<BattleSkillItem*> ViewSkill::skillItems() const {
    std::vector<BattleSkillItem*> items;
    for (const auto& item : itemList->GetItems()) items.push_back(item->Get<BattleSkillItem>());
    return items;
}

void ViewSkill::UpdateSkill(const battle::BattleSkill& skill) {
    // Only the first button with this skill id is refreshed, and an id that no button has changes
    // nothing.
    for (BattleSkillItem* item : skillItems())
        if (item->skill.skillid() == skill.skillid()) return item->Refresh(skill, false);
}

void ViewSkill::UpdateRune(const battle::BattleRune& rune) {
    // A side wears up to three runes and only one of them has a button, which would otherwise ask for another's use.
    if (rune.runeid() == runeItem->rune.runeid()) runeItem->Refresh(rune, false);
}

void ViewSkill::SetLock(bool isLock) {
    for (BattleSkillItem* item : skillItems()) item->SetLock(isLock);
}

void ViewSkill::ShowReadiness(const CardRules::Side& side, bool isChoosing) {
    using SkillRules::Obstacle;
    // A pending choice outranks the turn, and both outrank a skill's own obstacle: while a choice
    // is open, the buttons show ChoicePending even in the side's own turn. The rune button gets
    // just this shared obstacle.
    const Obstacle toAll = isChoosing             ? Obstacle::ChoicePending
                           : side.self.isinturn() ? Obstacle::None
                                                  : Obstacle::NotInTurn;
    runeItem->ShowObstacle(toAll);
    for (BattleSkillItem* item : skillItems())
        item->ShowObstacle(toAll != Obstacle::None ? toAll : SkillRules::ObstacleTo(side, item->skill.skillid()));
}

bool ViewSkill::HasReadyButton() const {
    // A hidden or disabled button does not count, whatever its isReady says.
    const auto isReady = [](const CoolDownButton* button) { return button->activeAndEnabled() && button->isReady(); };
    return isReady(runeItem.get()) || std::ranges::any_of(skillItems(), isReady);
}

void ViewSkill::Describe(Schema& schema) const { BIND_FIELDS(back, itemList, runeItem); }
