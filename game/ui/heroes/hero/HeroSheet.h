// What the hero screen and the bounty board's hero pane share: a hero's figure, powers, training and rune slots.
#pragma once

#include "framework/ui/UIPanel.h"
#include "game/tables/HeroConfig.h"
#include "protocol/player.pb.h"

class AblityItem;
class AnimationPlayer;
class Button;
class Image;
class Label;
class SkillItem;

// `Base` is UIPanel or Component.
template <class Base>
class HeroSheet : public Base {
public:
    void Describe(Schema& schema) const override;

protected:
    enum class Training { Damage, Health };
    static constexpr int kRuneSlots = 3;

    void OnCreate() override;
    virtual void OnRuneSlotClick(int slot) = 0;
    // The next level has been asked for.
    virtual void OnTrainingSent(Training) {}
    // Draws the material that the next level costs; `itemId` is 0 when it costs gold or there is none.
    virtual void ShowMaterial(Training side, int itemId) = 0;

    // Everything but the figure and the name, for a hero that the player owns.
    void ShowOwnedHero(const HeroConfigItem& row, const player::PlayerHero& hero);
    void OpenRunePicker(const player::PlayerHero& hero, int slot);
    Button& runeButton(int slot) const;
    static int RuneGuid(const player::PlayerHero& hero, int slot);

    Handle<AnimationPlayer> heroAnim;
    Handle<AblityItem> ablityItem;
    Handle<SkillItem> skillItem1, skillItem2;
    Handle<Button> btnDmgUpgrade, btnHpUpgrade, btnDetail, btnFigure, btnRuneStone0, btnRuneStone1, btnRuneStone2;
    Handle<Label> textDmgLevel, textHpLevel, textDmgDesc, textHpDesc, textDmgItemCount, textHpItemCount;
    Handle<Label> textDmgNext, textHpNext;  // the bonus after the next training
    Handle<Image> iconDmgItem, iconHpItem;
    int _selectHeroId = 0;
    bool _canUpgradeDmg = false, _canUpgradeHealth = false;

private:
    // True when the player can pay for the next level.
    bool ShowTraining(Training side, int level, int itemId);
    void ShowRune(int slot, int guid);
    void OnBtnDmgUpgradeClick() { Train(Training::Damage); }
    void OnBtnHpUpgradeClick() { Train(Training::Health); }
    void Train(Training side);
    void OnSelectRuneStone(const player::RuneStoneInfo& stone);
    void OnUnequipRuneStone(const player::RuneStoneInfo& stone);

    std::vector<player::RuneStoneInfo> _runeStoneList;
};
