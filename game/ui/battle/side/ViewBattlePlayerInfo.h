// One side of the battlefield. It patches its player in the battle's snapshot as events play, and keeps its views in
// step. Its sources: the fighter and its counters (.cpp), Hand.cpp, Equipment.cpp, and the player's side of it in
// Plays.cpp, Choices.cpp and Lists.cpp.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/models/Record.h"
#include "game/rules/CardRules.h"
#include "platform/scene/Node.h"

class AnimationPlayer;
class Animator;
class BattleCardPool;
class BuffAnim;
class BuffView;
class Button;
class CardColumn;
class ChooseCardRule;
class CustomHorizontalLayoutGroup;
class EffectPlayer;
class FloatingNumbers;
class HandCardInfo;
class Image;
class Label;
class PanelBattle;
class ViewHandCard;
class ViewRuneTrigger;
class ViewSkill;
namespace Framework::UI {
class UIList;
}

class ViewBattlePlayerInfo : public Component {
public:
    using Card = battle::BattleHandCard;
    using Cards = google::protobuf::RepeatedPtrField<Card>;
    using Ids = google::protobuf::RepeatedField<int>;

    bool isSelf = false;
    bool isInEvent = false;  // events are playing, and no card can be dragged
    bool isBigMode = false, isBigTween = false;
    Record<battle::BattleInfo> battleInfo;  // absent before Init

    Handle<CustomHorizontalLayoutGroup> listHandCards;
    Handle<CardColumn> equipParent;
    Handle<Node> itemParent;  // the items that can still be used
    Handle<Node> itemTarget;  // those played this turn
    Handle<Node> cardDragRect;
    Handle<HandCardInfo> handCardInfo;
    Handle<ViewSkill> viewSkill;

    // ---- Building. The screen first hands it what both sides share, then the battle.
    void Join(PanelBattle& screen, int index, ViewBattlePlayerInfo& other);
    void Init(Record<battle::BattleInfo> battle);
    // Lays one of its cards into the central row.
    ViewHandCard& AddBattleCardView(const Card& card, bool isObservable);

    int index() const { return _index; }
    CardRules::Side rules() const { return CardRules::Side::Of(*battleInfo, _index); }
    const battle::BattlePlayer& playerInfo() const { return rules().self; }
    const battle::BattlePlayer& enemyInfo() const { return rules().enemy; }
    const std::vector<Handle<ViewHandCard>>& handViews() const { return _handCardList; }

    // ---- The fighter.
    Routine BeHurt(int damage, int dmgType);
    void UpdateHp(int hp);
    void UpdateMp(int mp);
    void UpdateMaxHp(int hpMax);
    void UpdateMaxMp(int mpMax);
    void ChangeState(int state);
    void AddToken(int tokenId, int value);
    void UpdateToken(int tokenId, int value);
    void RemoveToken(int tokenId);
    void ChangeSkill(const google::protobuf::RepeatedPtrField<battle::BattleSkill>& skills);
    void UpdateSkill(const battle::BattleSkill& skill);
    void UpdateRune(const battle::BattleRune& rune);
    void TriggerRune(int runeId);
    void OnTurnChanged(int turnIndex);
    // The player has ended the turn, and the server is yet to say so.
    void LeaveTurn();
    void OnBattleOver();

    // ---- Deck, hand, central row, graveyard and items.
    Routine DealCard(Card card);
    Routine AddHandCard(Card card);
    Routine OnUseCard(int guid);
    virtual Routine HandCardEnterDeck(Ids cardGuids, Cards deckCards);
    virtual Routine RemoveHandCards(Ids cardGuids);
    Routine BattleCardEnterHand(int guid);
    Routine BattleCardIntoDeck(int guid);
    Routine OnRemoveBattleCard(int guid);
    Routine StealCard(int guid);
    void UpdateHandCard(const Card& card);
    void ClearHandCards();
    void RefreshDeck(const Cards& deckCards);
    void UpdateGraveyard(const Ids& ids);
    void AddItem(const Card& card);
    void ClearItems();
    void RecycleCard(ViewHandCard* view);
    // Redraws the hand and the item bar; `state` is a ViewHandCard::RefreshState.
    void RefreshHandCards(int state = -1);

    // ---- Equipment.
    Routine AddEquip(Card equip);
    Routine OnUseEquip(int guid);
    Routine OnRemoveEquip(Ids guids);
    Routine BattleCardBackToEquip(Ids guids);
    Routine StealEquip(int guid);
    Routine EquipBackToOwner(int guid, Handle<ViewBattlePlayerInfo> owner);
    void UpdateEquip(const Card& card);

    // ---- The player's moves.
    void UseCard(int guid);
    void UseEquip(int guid);
    void SetHandCardsLockState(bool isLock);
    // A hand card, a skill or the rune can still be used.
    bool HasMoveLeft() const;
    // Lights the drop area or the equipment column, whichever `target` is; null lights neither.
    void ShowDropHint(const Node* target);
    // Only the hand card at that position may be dragged; `callback` runs when a card is next played.
    void LockGuideCard(int position, std::function<void()> callback);
    bool IsGuideLockCard(int guid) const;
    // Marks the hand cards that the played card, or the skill, may be given; 0 ends the choice.
    void ChooseCard(int chooseCardGuid);
    void ChooseSkillCard(int skillId);
    bool isChoosing() const { return _isChoosing; }
    void OnSelectCards(const Ids& ids);
    void SetBigMode(bool value, bool isTween, std::function<void(bool changed)> onTweenComplete = {});
    bool CheckNeedBigMode() const { return false; }

    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;

private:
    battle::BattlePlayer& EditPlayer() { return *battleInfo.Edit().mutable_players(_index); }

    void ShowFighter();
    void ShowHpChange(int hp);
    void RefreshHp();
    void RefreshMp();
    void RefreshTokens(int changedTokenId = 0);
    void RefreshTurnMark();
    void RefreshSkillBar();
    void AnnounceSkill(int skillId);
    void showTokenBuffAni(int tokenId);

    void LayOutCards();
    ViewHandCard& TakeView(Node& home, bool inHand);
    void SetUpForHand(ViewHandCard& view, bool inHand);
    void ReceiveStolenCard(Card card, ViewHandCard& oldView);
    // A card that the opponent takes from the player flies too fast to be read, so a toast names it.
    void TellOfTheft(const Card& card);
    // The toast rises across the middle of the screen, where a dialog has its title.
    Routine ToastOnceNoDialogIsOpen(std::string text);
    Routine MoveCard(Handle<ViewHandCard> card, Handle<Node> destination, bool hide);
    Routine FlyToGraveyard(Handle<ViewHandCard> view);
    Routine RefreshItemTarget(bool isSmooth);
    void RefreshHandCardCount();
    void RefreshDeckCardCount();
    void RefreshGraveyardCount();

    // The removals give what they took out. A hand card is looked for in the hand, then in the item bar.
    std::optional<Card> RemoveHandCard(int guid);
    std::optional<Card> RemoveEquip(int guid);
    std::optional<Card> RemoveBattleCard(int guid);
    ViewHandCard* RemoveViewHandCard(int guid);
    ViewHandCard* GetViewHandCard(int guid) const;
    ViewHandCard* GetViewBattleCard(int guid) const;
    ViewHandCard* GetViewEquip(int guid) const;

    void BeginChoice(const std::optional<ChooseCardRule>& rule);
    void EndChoice();
    void SetChoicePending(bool pending);
    void showBuffView(int tokenId);
    void OnBtnDeckClick();
    void OnBtnGraveyardClick();
    void OnBtnHandCardBottom();

    Handle<PanelBattle> parent;
    Handle<ViewBattlePlayerInfo> viewEnemy;
    Handle<CustomHorizontalLayoutGroup> battleCardList;
    Handle<BattleCardPool> cardPool;
    Handle<Node> graveyardPos;

    Handle<AnimationPlayer> animPlayer;
    Handle<Animator> lunge;
    Handle<Node> heroPos, monsterPos, turnMark;
    Handle<EffectPlayer> hurtEffect;
    Handle<FloatingNumbers> hurtTextsParent, hpAddTextsParent, skillTextsParent;
    Handle<BuffAnim> addAni, deAni;
    Handle<ViewRuneTrigger> runeTrigger;

    Handle<Image> imgHP, imgHPTrail, imgMP, imgPortrait;
    Handle<Label> textName, textHP, textHandCardCount, textDrawCardCount, textDeckCount, textGraveyardCount;
    std::vector<Handle<Label>> textMP;
    Handle<Framework::UI::UIList> tokenList;
    Handle<BuffView> buff;
    Handle<Node> tipsTrigger, hpTrigger;
    std::vector<Handle<Node>> mpTrigger;
    Handle<Button> btnDeck, btnGraveyard, btnHandCardBottom;
    Handle<Node> playHint, equipHint, choiceHint;

    int _index = 0;
    std::vector<Handle<ViewHandCard>> _handCardList, _itemCardList;
    bool _isChoosing = false;
    int _guideHandCardIndex = -1;
    std::function<void()> _onUseCardCallback;
};
