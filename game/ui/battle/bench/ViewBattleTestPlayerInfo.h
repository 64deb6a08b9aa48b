// The test bench's editor of one fighter.
#pragma once

#include "game/ui/battle/bench/BattleTestContent.h"
#include "platform/scene/Component.h"

// Forward declarations suffice while these types appear here just as Handle arguments; code that
// calls into them must include their headers.
class AnimationPlayer;
class Button;
class InputField;
class Toggle;
namespace Framework::UI {
class UIList;
}

class ViewBattleTestPlayerInfo : public Component {
public:
    using PlayerInfo = BattleTestContent::PlayerInfo;

    // Edits `playerInfo` in place from now on; it must outlive the editor.
    void Refresh(PlayerInfo& playerInfo);

    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;

private:
    void RefreshPlayer();
    void RefreshCardList();
    void RefreshTokenList();
    void RefreshEquipList();
    void OnHeroToggleChanged(bool isOn);
    void OnBtnAddCardClick();
    void OnBtnAddTokenClick();
    void OnBtnAddEquipClick();
    void OnCardClick(int cardId);
    void OnTokenClick(int tokenId);
    // Takes a card id, as OnCardClick does, whereas tokens go by a token id.
    void OnEquipClick(int cardId);

    Handle<Button> btnAddCard, btnAddToken, btnAddEquip;
    // Cards and tokens are entered as an id with a count; equipment has an id alone.
    Handle<InputField> inputCardId, inputCardCount, inputTokenId, inputTokenCount, inputEquipId;
    Handle<InputField> playerIdField, inputHP, inputMP, inputLevel;
    Handle<Framework::UI::UIList> listCard, listToken, listEquip;
    Handle<Toggle> isHeroToggle;
    Handle<Node> levelGroup;
    Handle<AnimationPlayer> anim;
    // Borrowed, not owned: null until a fighter is given, so code that edits through it needs it
    // set first.
    PlayerInfo* _playerInfo = nullptr;
};
