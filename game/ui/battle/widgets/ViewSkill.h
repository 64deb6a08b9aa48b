// A side's bar of skill buttons, with the rune's at its end.
#pragma once

#include "framework/ui/UIList.h"
#include "game/rules/CardRules.h"

class BattleRuneItem;
class BattleSkillItem;
class Image;

class ViewSkill : public Component {
public:
    // A bar with nothing to show is hidden, and no later call shows it again.
    void Init(const google::protobuf::RepeatedPtrField<battle::BattleSkill>& skills,
              const google::protobuf::RepeatedPtrField<battle::BattleRune>& runes);
    void UpdateSkill(const battle::BattleSkill& skill);
    void UpdateRune(const battle::BattleRune& rune);
    void SetLock(bool isLock);
    // Lights the buttons that can be used now and dims those that cannot.
    void ShowReadiness(const CardRules::Side& side, bool isChoosing);
    bool HasReadyButton() const;

    void Describe(Schema& schema) const override;

private:
    std::vector<BattleSkillItem*> skillItems() const;

    Handle<Image> back;
    Handle<UIList> itemList;
    Handle<BattleRuneItem> runeItem;
};
