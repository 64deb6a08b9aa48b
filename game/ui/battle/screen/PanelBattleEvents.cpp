// What each battle event does on the screen.
#include "game/core/AudioManager.h"
#include "game/models/KeyedList.h"
#include "game/rules/BattleEventType.h"
#include "game/ui/battle/cards/ViewHandCard.h"
#include "game/ui/battle/screen/BattleEventForm.h"
#include "game/ui/battle/screen/PanelBattle.h"
#include "game/ui/battle/side/ViewBattlePlayerInfo.h"
#include "game/ui/common/layout/CustomHorizontalLayoutGroup.h"

// Returns what playback has to wait for, which is nothing unless a handler supplies an animation.
// An unlisted event can at most deliver a result, and a listed one that fails its form is logged
// and passed over, so that one bad event does not stop the queue. The others reach the switch with
// their side already checked.
Routine PanelBattle::Dispatch(const battle::BattleEvent& evt) {
    if (!IsListedEvent(evt)) {
        if (evt.has_result()) FinishBattle(evt.result());
        return {};
    }
    const std::optional<PlayableEvent> playable = ReadEvent(evt);
    if (!playable) {
        Log::Warning("skipped a battle event that cannot be played: {0}", evt.ShortDebugString());
        return {};
    }
    // Where the side and the values lie in the event is its form's business.
    ViewBattlePlayerInfo& side = *players[playable->side];
    // Asking for a place that the event does not have throws instead of reading past the end, so a
    // handler's call and the form of its type have to agree.
    const auto value = [&](int at) { return playable->value(at); };
    const auto& values = playable->values;

    using Type = BattleEventType;
    // The first group returns its routine, and the queue stands still until that has finished. The
    // second group applies its change at once and leaves the returned routine empty, so playback
    // goes on with the next frame. A handler with an animation belongs in the first group, or the
    // next event would start on top of it.
    switch (Type(evt.type())) {
        case Type::DrawCard: AudioManager::inst().Play("draw"); return side.DealCard(evt.handcard());
        case Type::Hurt: return side.BeHurt(value(0), value(1));
        case Type::UseCard: return side.OnUseCard(value(0));
        case Type::AddEquip: return side.AddEquip(evt.handcard());
        case Type::RemoveEquip: return side.OnRemoveEquip(values);
        case Type::AddHandCard: return side.AddHandCard(evt.handcard());
        case Type::RemoveHandCards: return side.RemoveHandCards(values);
        case Type::BattleCardIntoDeck: return side.BattleCardIntoDeck(value(0));
        case Type::RemoveBattleCard: return side.OnRemoveBattleCard(value(0));
        case Type::BattleCardBackToEquip: return side.BattleCardBackToEquip(values);
        case Type::UseEquip: return side.OnUseEquip(value(0));
        case Type::StealCard: return side.StealCard(value(0));
        case Type::BattleCardEnterHand: return side.BattleCardEnterHand(value(0));
        case Type::StealEquip: return side.StealEquip(value(0));
        case Type::HandCardEnterDeck: return side.HandCardEnterDeck(values, evt.deckcards());
        // The first value is an index into players and the second goes to the handler: {1, 42}
        // passes 42 and the opponent's view. The index is not tested here; EventNeeds::OwnerSide
        // is the need that tests this same first value.
        case Type::EquipBackToOwner: return side.EquipBackToOwner(value(1), players[value(0)]);

        case Type::SwitchTurn: SwitchTurn(playable->side); break;
        case Type::RefreshDeck: side.RefreshDeck(evt.deckcards()); break;
        case Type::AddToken: side.AddToken(value(0), value(1)); break;
        case Type::RemoveToken: side.RemoveToken(value(0)); break;
        case Type::UpdateHp: side.UpdateHp(value(0)); break;
        case Type::UpdateMp: side.UpdateMp(value(0)); break;
        case Type::UpdateMaxHp: side.UpdateMaxHp(value(0)); break;
        case Type::UpdateMaxMp: side.UpdateMaxMp(value(0)); break;
        case Type::UpdateToken: side.UpdateToken(value(0), value(1)); break;
        // Played cards of both sides lie on one row that belongs to the screen, so the screen
        // updates them itself instead of asking a side.
        case Type::UpdateBattleCard: UpdateBattleCard(evt.handcard()); break;
        case Type::UpdateHandCard: side.UpdateHandCard(evt.handcard()); break;
        case Type::UpdateGraveyard: side.UpdateGraveyard(values); break;
        case Type::SelectCards: side.OnSelectCards(values); break;
        case Type::UpdateEquip: side.UpdateEquip(evt.handcard()); break;
        case Type::UpdateSkill: side.UpdateSkill(evt.skill()); break;
        case Type::ChooseCard: side.ChooseCard(value(0)); break;
        case Type::UpdateRune: side.UpdateRune(evt.rune()); break;
        case Type::ClearItems: side.ClearItems(); break;
        case Type::AddItem: side.AddItem(evt.handcard()); break;
        case Type::ChangeState: side.ChangeState(value(0)); break;
        case Type::ChangeSkill: side.ChangeSkill(evt.skills()); break;
        case Type::TriggerRune: side.TriggerRune(value(0)); break;
        case Type::ChooseSkillCard: side.ChooseSkillCard(value(0)); break;
        // The guid of the card to replace comes from intparam and the new cards from deckcards;
        // the values play no part.
        case Type::ReplaceBattleCard: ReplaceBattleCard(evt.intparam(), evt.deckcards()); break;
        case Type::Result: break;
    }
    return {};
}

void PanelBattle::UpdateBattleCard(const battle::BattleHandCard& card) {
    // Record and view are looked up separately by guid, so the snapshot is brought up to date even
    // when the row holds no view for the card.
    KeyedList::Replace(*_battleInfo.Edit().mutable_battlecards(), &battle::BattleHandCard::guid, card);
    if (ViewHandCard* view = ViewHandCard::FindIn(battleCardList->node(), card.guid())) view->RefreshCard(card);
}

// Only the views change; the snapshot keeps the card that was replaced.
void PanelBattle::ReplaceBattleCard(int guid, const google::protobuf::RepeatedPtrField<battle::BattleHandCard>& cards) {
    ViewHandCard* view = ViewHandCard::FindIn(battleCardList->node(), guid);
    // A card owned by no side of the battle would index past the two sides.
    if (!view || !IsSide(view->card().ownerindex())) return;
    ViewBattlePlayerInfo& owner = *players[view->card().ownerindex()];
    // Owner and place are both taken before the view is recycled, since afterwards it no longer
    // stands for this card.
    const Vec2 place = view->node().anchoredPosition();
    owner.RecycleCard(view);
    // Each new card starts where the old one lay, and the layout call then arranges the row. When
    // one card becomes two, both begin at the same spot. They join the side of the replaced card,
    // whatever owner they name themselves.
    for (const auto& card : cards) owner.AddBattleCardView(card, false).node().SetAnchoredPosition(place);
    battleCardList->SetLayoutHorizontal(true);
}
