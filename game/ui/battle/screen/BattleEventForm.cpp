#include "game/ui/battle/screen/BattleEventForm.h"

#include "game/rules/BattleEventType.h"
#include "game/tables/CardConfig.h"
#include "game/tables/TokenConfig.h"
#include "protocol/battle.pb.h"

namespace {

using enum BattleEventType;

// Where an event names its side, and how many entries of intArrayParam it reads.
struct Form {
    enum { InParam, FirstEntry, Nowhere } side;
    int entries = 0;
};

Form FormOf(BattleEventType type) {
    switch (type) {
        case Hurt:
        case AddToken:
        case UpdateToken:
        case EquipBackToOwner: return {Form::FirstEntry, 3};
        case UseCard:
        case RemoveToken:
        case UpdateHp:
        case UpdateMp:
        case UpdateMaxHp:
        case UpdateMaxMp:
        case BattleCardIntoDeck: return {Form::FirstEntry, 2};
        case RemoveBattleCard:
        case UseEquip:
        case StealCard:
        case BattleCardEnterHand:
        case ChooseCard:
        case ChangeState:
        case TriggerRune:
        case StealEquip:
        case ChooseSkillCard: return {Form::InParam, 1};
        case UpdateBattleCard:
        case ReplaceBattleCard: return {Form::Nowhere};
        default: return {Form::InParam};
    }
}

bool HasRow(const battle::BattleHandCard& card) { return static_cast<bool>(CardConfig::GetItem(card.cardid())); }

bool CarriesWhatItNeeds(const battle::BattleEvent& evt) {
    switch (BattleEventType(evt.type())) {
        case DrawCard:
        case AddEquip:
        case AddHandCard:
        case UpdateBattleCard:
        case UpdateHandCard:
        case UpdateEquip:
        case AddItem: return evt.has_handcard() && HasRow(evt.handcard());
        case AddToken: return static_cast<bool>(TokenConfig::GetItem(evt.intarrayparam(1)));
        case UpdateSkill: return evt.has_skill();
        case UpdateRune: return evt.has_rune();
        case ReplaceBattleCard: return std::all_of(evt.deckcards().begin(), evt.deckcards().end(), HasRow);
        case HandCardEnterDeck: return evt.deckcards_size() >= evt.intarrayparam_size();
        case EquipBackToOwner: return IsSide(evt.intarrayparam(1));
        default: return true;
    }
}

}  // namespace

bool IsListedEvent(const battle::BattleEvent& evt) {
    const auto type = BattleEventType(evt.type());
    if (type == SelectCards) return evt.intparam() == 0;
    return type >= DrawCard && type <= EquipBackToOwner;
}

std::optional<int> SideOfEvent(const battle::BattleEvent& evt) {
    const Form form = FormOf(BattleEventType(evt.type()));
    if (evt.intarrayparam_size() < form.entries || !CarriesWhatItNeeds(evt)) return std::nullopt;
    if (form.side == Form::Nowhere) return 0;
    const int side = form.side == Form::InParam ? evt.intparam() : evt.intarrayparam(0);
    return IsSide(side) ? std::optional(side) : std::nullopt;
}
