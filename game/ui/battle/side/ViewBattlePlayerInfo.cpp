/*
 * Draws one side of the battle and keeps that side's record current. Updates to stored values
 * write through EditPlayer and then redraw from playerInfo(), so a refresh needs no knowledge of
 * what has changed. Where the change itself matters, as with health, mana, tokens and skills, the
 * old value is compared before it is overwritten. Join has to come first, as it links the screen,
 * the opponent and the shared card row; Init then supplies the battle record on which the
 * refreshes depend.
 */
#include "game/ui/battle/side/ViewBattlePlayerInfo.h"

#include "framework/ui/UIList.h"
#include "game/core/AnimationPlayer.h"
#include "game/core/AudioManager.h"
#include "game/core/BuffAnim.h"
#include "game/core/EffectPlayer.h"
#include "game/models/KeyedList.h"
#include "game/tables/DmgTypeConfig.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/MonsterConfig.h"
#include "game/tables/SkillConfig.h"
#include "game/tables/Text.h"
#include "game/tables/TokenConfig.h"
#include "game/tables/TokenTexts.h"
#include "game/tables/Value.h"
#include "game/ui/battle/cards/BattleCardPool.h"
#include "game/ui/battle/cards/CardColumn.h"
#include "game/ui/battle/cards/HandCardInfo.h"
#include "game/ui/battle/cards/ViewHandCard.h"
#include "game/ui/battle/screen/PanelBattle.h"
#include "game/ui/battle/widgets/BuffView.h"
#include "game/ui/battle/widgets/FloatingNumbers.h"
#include "game/ui/battle/widgets/ViewBattleToken.h"
#include "game/ui/battle/widgets/ViewRuneTrigger.h"
#include "game/ui/battle/widgets/ViewSkill.h"
#include "game/ui/common/layout/CustomHorizontalLayoutGroup.h"
#include "platform/template/Schema.h"
#include "platform/time/Tween.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

using battle::BattleToken;

namespace {

constexpr int kPlainDamage = 101;
// By damage type, from the plain one upward.
constexpr const char* kHitSounds[] = {"attack",        "attack_fire",      "attack_frost",
                                      "attack_poison", "attack_lightning", "attack_chaos"};
constexpr int kMediumHit = 30, kHeavyHit = 100;
constexpr int kBigNumberLoss = 50;
// Shake, flash and the wait in BeHurt share this length, so the next event starts when the figure
// has come to rest.
constexpr float kHitSeconds = 0.3f;
constexpr Vec2 kShakeStrength{10, 0};  // sideways only
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;  // degrees
constexpr Color kHitFlash{1, 0.35f, 0.3f, 1};
// The trail waits 0.35 s and then runs for 0.4 s, so it has caught up 0.75 s after the loss.
constexpr float kTrailDelay = 0.35f, kTrailSeconds = 0.4f;

// 29 damage gives the first effect, 30 to 99 the second, and 100 or more the third.
const char* PlainHitEffect(int damage) {
    if (damage < kMediumHit) return "Anim/putong1";
    return damage < kHeavyHit ? "Anim/putong2" : "Anim/putong3";
}

// An empty answer means that the hero has a single form, and ChangeState then uses the animation
// of the hero's row.
std::optional<Value::Id> SecondFormOf(int heroId) {
    switch (heroId) {
        case 106: return Value::Hero106SecondForm;
        case 112: return Value::Hero112SecondForm;
        default: return std::nullopt;
    }
}

}  // namespace

// Reads only bound fields of the other side, so it does not matter which of the two joins first.
// The opponent's own index is looked up later, in LeaveTurn, when both have joined.
void ViewBattlePlayerInfo::Join(PanelBattle& screen, int index, ViewBattlePlayerInfo& other) {
    parent = screen;
    _index = index;
    viewEnemy = other;
    battleCardList = screen.battleCardList;
    cardDragRect = screen.cardDragRect;
    cardPool->enemyPool = other.cardPool;
}

void ViewBattlePlayerInfo::Init(Record<battle::BattleInfo> battle) {
    // Has to be stored before anything else, because playerInfo() and the refreshes below read
    // from it.
    battleInfo = std::move(battle);
    const battle::BattlePlayer& player = playerInfo();
    ShowFighter();
    textDrawCardCount->SetText(player.deal());
    LayOutCards();
    // An offer that was open when the snapshot was taken is shown again, so a player who
    // reconnects can still answer it.
    if (isSelf) OnSelectCards(Ids(player.selectcards()));
    if (viewSkill) viewSkill->Init(player.skills(), player.runes());
    RefreshTokens();
    RefreshHp();
    RefreshMp();
    RefreshTurnMark();
    RefreshHandCardCount();
    RefreshDeckCardCount();
    RefreshGraveyardCount();
    RefreshHandCards();
    // A guid of 0 means that no choice is pending. The choice is restored last, when the cards
    // have been laid out and refreshed.
    if (player.choosecardguid() > 0) ChooseCard(player.choosecardguid());
}

// The figure

void ViewBattlePlayerInfo::ShowFighter() {
    const battle::BattlePlayer& player = playerInfo();
    // A monster's side has hero id 0 and a hero's side monster id 0: only the side's own kind is looked up.
    if (player.heroid() != 0) {
        // Also starts the hero's animation, which is why this branch, unlike the monster's, does
        // not call Play.
        ChangeState(player.herostate());
        if (const auto hero = HeroConfig::GetItem(player.heroid())) {
            textName->SetText(hero->name);
            if (imgPortrait) imgPortrait->SetSprite(hero->smallpicture);
        }
    } else if (const auto monster = player.monsterid() != 0 ? MonsterConfig::GetItem(player.monsterid()) : nullptr) {
        animPlayer->Play(monster->anim);
        textName->SetText(monster->name);
    }
    // The places are optional: without one, the figure stays where the template has put it.
    if (const auto& place = player.heroid() != 0 ? heroPos : monsterPos)
        animPlayer->node().SetWorldPosition(place->worldPosition());
}

void ViewBattlePlayerInfo::ChangeState(int state) {
    EditPlayer().set_herostate(state);
    const int heroId = playerInfo().heroid();
    // State 0 is the usual form. Hero 106 plays the second form in state 1 and the animation of
    // its row in state 0; a hero without a second form plays that of its row in either state.
    if (const auto secondForm = SecondFormOf(heroId); secondForm && state != 0)
        animPlayer->Play(Value::String(*secondForm));
    else if (const auto hero = HeroConfig::GetItem(heroId))
        animPlayer->Play(hero->anim);
}

// Shows the hit and nothing more: the stored health changes only through UpdateHp, which a
// separate event calls.
Routine ViewBattlePlayerInfo::BeHurt(int damage, int dmgType) {
    // Types count from 101: 103 is index 2 and plays attack_frost, and 106 is the last with a
    // sound. 107 gives index 6, beyond the six entries, and stays silent.
    if (dmgType >= kPlainDamage && dmgType - kPlainDamage < std::ssize(kHitSounds))
        AudioManager::inst().Play(kHitSounds[dmgType - kPlainDamage]);
    // Plain damage chooses its effect by amount. Other types play every effect listed in their
    // row, and a type without a row shows none.
    if (dmgType == kPlainDamage)
        hurtEffect->Play(PlainHitEffect(damage));
    else if (const auto type = DmgTypeConfig::GetItem(dmgType))
        for (const std::string& effect : type->anim) hurtEffect->Play(effect);
    Tween::Shake(animPlayer->node(), kShakeStrength, kHitSeconds, kShakeVibrato, kShakeRandomness);
    if (auto* figure = animPlayer->node().GetInChildren<Image>()) {
        figure->SetColor(kHitFlash);
        Tween::Tint(*figure, Color::white, kHitSeconds).SetEase(Ease::InQuad);
    }
    co_await Seconds(kHitSeconds);
}

void ViewBattlePlayerInfo::OnTurnChanged(int turnIndex) {
    // SwitchTurn passes the same index to both sides, so turn 1 sets the flag on side 1 and clears
    // it on side 0.
    EditPlayer().set_isinturn(turnIndex == _index);
    RefreshTurnMark();
    RefreshHandCards();
}

// Clears the flag of this side only. The opponent's flag is not raised here; it follows when
// SwitchTurn reaches both sides.
void ViewBattlePlayerInfo::LeaveTurn() { OnTurnChanged(viewEnemy->_index); }

void ViewBattlePlayerInfo::OnBattleOver() {
    SetHandCardsLockState(true);
    // The hand can be locked without a battle, but the steps from here on read the record, so a
    // side that was never set up stops here.
    if (!battleInfo) return;
    LeaveTurn();
    if (isSelf) OnSelectCards({});
    if (choiceHint) choiceHint->SetActive(false);
    // A magnified card would cover the button that leads on.
    for (Node* row : {&listHandCards->node(), &battleCardList->node(), itemTarget.get()}) row->SetBlocksRaycasts(false);
}

void ViewBattlePlayerInfo::RefreshTurnMark() { turnMark->SetActive(playerInfo().isinturn()); }

// Health and mana

void ViewBattlePlayerInfo::UpdateHp(int hp) {
    // Must run before set_hp: it measures the change against the stored health, and afterwards the
    // difference would be 0 and no number would appear.
    ShowHpChange(hp);
    EditPlayer().set_hp(hp);
    RefreshHp();
}

void ViewBattlePlayerInfo::ShowHpChange(int hp) {
    // Widened before subtracting, so that neither the difference nor its negation below can
    // overflow an int.
    const int64_t gain = int64_t{hp} - playerInfo().hp();
    if (gain > 0) {
        hpAddTextsParent->Show(Format("+{0}", gain), "AddHp");
        AudioManager::inst().Play("hp_up");
    } else if (gain < 0 && hp <= 0) {
        // A loss that leaves 0 or less shows the finishing text in place of the number, however
        // small the loss was.
        hurtTextsParent->ShowDamage(Text::Get(Text::FinishingBlow), true);
    } else if (gain < 0) {
        // A fall from 80 to 30 is a loss of 50 and just reaches the limit for a big number; 80 to
        // 31 does not.
        hurtTextsParent->ShowDamage(ToText(-gain), -gain >= kBigNumberLoss);
    }
}

void ViewBattlePlayerInfo::UpdateMaxHp(int hpMax) {
    EditPlayer().set_hpmax(hpMax);
    RefreshHp();
}

void ViewBattlePlayerInfo::RefreshHp() {
    const battle::BattlePlayer& player = playerInfo();
    const float share = Share(player.hp(), player.hpmax());
    imgHP->SetFillAmount(share);
    textHP->SetText(player.hp());
    // Follows the stored health on each refresh, so a figure brought back above 0 gets its colours
    // back.
    animPlayer->node().SetGrey(player.hp() <= 0);

    // What was just lost stays lit for a moment.
    const float before = imgHPTrail->fillAmount();
    // A trail still running from an earlier hit is stopped where it stands, and the new one starts
    // from there. Two tweens at once would fight over the same bar.
    Tween::Kill(imgHPTrail->node());
    // With the trail at 0.8 and health now at 0.5, it waits at 0.8 and then shrinks to 0.5. If
    // health has risen to 0.9, the trail jumps there at once, since nothing was lost.
    if (before <= share) return imgHPTrail->SetFillAmount(share);
    Tween::Custom(imgHPTrail->node(), kTrailSeconds, [this, before, share](float way) {
        imgHPTrail->SetFillAmount(Lerp(before, share, way));
    }).SetDelay(kTrailDelay);
}

void ViewBattlePlayerInfo::UpdateMp(int mp) {
    // Kept before the write, because the direction of the change decides how the cards are
    // refreshed.
    const int before = playerInfo().mp();
    EditPlayer().set_mp(mp);
    RefreshMp();
    // Only the local side tells its cards about a rise or fall: 3 to 5 is MpRose, 5 to 2 is
    // MpFell. The opponent's cards are refreshed as if mana had not changed.
    if (!isSelf || mp == before) return RefreshHandCards(ViewHandCard::MpUnchanged);
    RefreshHandCards(mp > before ? ViewHandCard::MpRose : ViewHandCard::MpFell);
}

void ViewBattlePlayerInfo::UpdateMaxMp(int mpMax) {
    EditPlayer().set_mpmax(mpMax);
    RefreshMp();
}

void ViewBattlePlayerInfo::RefreshMp() {
    imgMP->SetFillAmount(Share(playerInfo().mp(), playerInfo().mpmax()));
    for (const auto& label : textMP) label->SetText(playerInfo().mp());
}

// Tokens

void ViewBattlePlayerInfo::AddToken(int tokenId, int value) {
    AudioManager::inst().Play("tokenUp");
    BattleToken token;
    token.set_tokenid(tokenId);
    token.set_intparam(value);
    // Tokens are keyed by id, so adding one that is already held sets its value instead of
    // summing: 2 followed by 3 leaves 3.
    KeyedList::ReplaceOrAppend(*EditPlayer().mutable_tokens(), &BattleToken::tokenid, token);
    RefreshTokens(tokenId);
    RefreshHandCards();
}

void ViewBattlePlayerInfo::UpdateToken(int tokenId, int value) {
    auto& tokens = *EditPlayer().mutable_tokens();
    // A token that the side does not hold is not created here; the refreshes still run, but no
    // sound or effect is played.
    if (const auto token = KeyedList::Locate(tokens, &BattleToken::tokenid, tokenId); token != tokens.end()) {
        // Compared before the new value is stored. 3 to 1 is a fall and also plays the effect; an
        // equal value sounds like a rise.
        const bool fell = value < token->intparam();
        AudioManager::inst().Play(fell ? "tokenDown" : "tokenUp");
        if (fell) showTokenBuffAni(tokenId);
        token->set_intparam(value);
    }
    RefreshTokens(tokenId);
    RefreshHandCards();
}

void ViewBattlePlayerInfo::RemoveToken(int tokenId) {
    // The effect depends on a token having really been removed, so an unknown id changes nothing
    // visible.
    if (KeyedList::Remove(*EditPlayer().mutable_tokens(), &BattleToken::tokenid, tokenId)) showTokenBuffAni(tokenId);
    RefreshTokens();
    RefreshHandCards();
}

void ViewBattlePlayerInfo::showTokenBuffAni(int tokenId) {
    const auto token = TokenConfig::GetItem(tokenId);
    if (!token) return;
    IsBuff(*token) ? addAni->Play(*token, "Anim/zybuff") : deAni->Play(*token, "Anim/jybuff");
}

// A token without a row has no icon to show, and a reused icon would show another token: it is left out.
void ViewBattlePlayerInfo::RefreshTokens(int changedTokenId) {
    tokenList->Show<ViewBattleToken>(playerInfo().tokens(), [&](ViewBattleToken& view, const BattleToken& token) {
        if (!TokenConfig::GetItem(token.tokenid())) return view.SetActive(false);
        view.Init(token.tokenid(), token.intparam(), [this](int tokenId) { showBuffView(tokenId); });
        // Singles out the icon whose token was added or updated, while the rest are redrawn
        // without the pop.
        if (token.tokenid() == changedTokenId) view.Pop();
    });
}

// Skills and runes

void ViewBattlePlayerInfo::ChangeSkill(const google::protobuf::RepeatedPtrField<battle::BattleSkill>& skills) {
    *EditPlayer().mutable_skills() = skills;
    // The whole set has been exchanged, so the view is built anew instead of being updated skill
    // by skill. The runes are passed again because Init takes both.
    if (viewSkill) viewSkill->Init(playerInfo().skills(), playerInfo().runes());
    RefreshSkillBar();
}

void ViewBattlePlayerInfo::UpdateSkill(const battle::BattleSkill& skill) {
    auto& skills = *EditPlayer().mutable_skills();
    // The stored cool-down, not the new one, reveals a use: stored 0 and updated to 3 is
    // announced, stored 3 and updated to 2 is not. This is why the old record is read before it is
    // overwritten.
    if (const auto held = KeyedList::Locate(skills, &battle::BattleSkill::skillid, skill.skillid());
        held != skills.end()) {
        // Any other update counts a cool-down off.
        if (held->cooldown() == 0) AnnounceSkill(skill.skillid());
        *held = skill;
    }
    if (viewSkill) viewSkill->UpdateSkill(skill);
    RefreshSkillBar();
}

// A skill lays no card on the table, so without this its effects would seem to come from nowhere.
void ViewBattlePlayerInfo::AnnounceSkill(int skillId) {
    const auto skill = SkillConfig::GetItem(skillId);
    if (!skill) return;
    skillTextsParent->Show(skill->name, "Skill");
    lunge->Play("Lunge");
    AudioManager::inst().Play("skill");
}

void ViewBattlePlayerInfo::UpdateRune(const battle::BattleRune& rune) {
    const bool worn = KeyedList::Replace(*EditPlayer().mutable_runes(), &battle::BattleRune::runeid, rune);
    // A rune that the side does not wear is not handed to the view, which keeps view and record in
    // step.
    if (worn && viewSkill) viewSkill->UpdateRune(rune);
    RefreshSkillBar();
}

void ViewBattlePlayerInfo::RefreshSkillBar() {
    // Readiness is shown for the local side alone. It also depends on whether a choice is open, so
    // it has to be refreshed when that changes, not just after a skill update.
    if (isSelf && viewSkill) viewSkill->ShowReadiness(rules(), _isChoosing);
}

void ViewBattlePlayerInfo::TriggerRune(int runeId) { runeTrigger->Play(runeId); }

void ViewBattlePlayerInfo::Describe(Schema& schema) const {
    BIND_VALUES(isSelf, isBigMode);
    BIND_FIELDS(listHandCards, equipParent, itemParent, itemTarget, cardPool, graveyardPos);
    BIND_FIELDS(animPlayer, lunge, turnMark, hurtEffect, addAni, deAni, runeTrigger);
    BIND_FIELDS(hurtTextsParent, hpAddTextsParent, skillTextsParent);
    BIND_FIELDS(imgHP, imgHPTrail, imgMP, textName, textHP, textMP, hpTrigger, mpTrigger, tokenList, buff);
    BIND_FIELDS(textDrawCardCount, textDeckCount, textGraveyardCount);
    // A side's template may leave these out, which is why handles such as viewSkill, imgPortrait
    // and choiceHint are tested before use. A field moved here from the lists above needs the same
    // test wherever it is used.
    BIND_OPTIONAL_FIELDS(heroPos, monsterPos, imgPortrait, tipsTrigger, viewSkill, handCardInfo, textHandCardCount);
    BIND_OPTIONAL_FIELDS(btnDeck, btnGraveyard, btnHandCardBottom, playHint, equipHint, choiceHint);
}
