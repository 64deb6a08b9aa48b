// The button of a hero's or a monster's skill.
#pragma once

#include <memory>

#include "game/ui/battle/widgets/CoolDownButton.h"
#include "protocol/battle.pb.h"

class Material;

class BattleSkillItem : public CoolDownButton {
public:
    battle::BattleSkill skill;

    void Init(const battle::BattleSkill& state);
    void Refresh(const battle::BattleSkill& state, bool isInit);
    void SetLock(bool isLock) { _isLock = isLock; }

    void Describe(Schema& schema) const override;

private:
    void OnClick() override;
    Node& costBadge() const;

    Handle<Label> textCost;
    std::shared_ptr<Material> grayMat;
    bool _isLock = false;  // a card choice is pending
};
