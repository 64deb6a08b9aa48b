// The numbers of BattleEvent.type, and what an event of each type carries: kBattleEventForms is the one place that
// says where an event names its side, which entries of intArrayParam it reads and which fields it cannot do without.
#pragma once

#include <array>
#include <cstddef>

enum class BattleEventType {
    Result = 0,
    DrawCard = 1,
    Hurt = 2,
    SwitchTurn = 3,
    UseCard = 4,
    AddEquip = 5,
    RefreshDeck = 6,
    AddToken = 7,
    RemoveToken = 8,
    UpdateHp = 9,
    RemoveEquip = 10,
    UpdateMp = 11,
    UpdateMaxHp = 12,
    UpdateMaxMp = 13,
    UpdateToken = 14,
    AddHandCard = 15,
    RemoveHandCards = 16,
    BattleCardIntoDeck = 17,
    UpdateBattleCard = 18,
    UpdateHandCard = 19,
    RemoveBattleCard = 20,
    UpdateGraveyard = 21,
    BattleCardBackToEquip = 22,
    UseEquip = 23,
    StealCard = 24,
    SelectCards = 25,
    UpdateEquip = 26,
    UpdateSkill = 27,
    BattleCardEnterHand = 28,
    ChooseCard = 29,
    UpdateRune = 30,
    ClearItems = 31,
    AddItem = 32,
    ChangeState = 33,
    ChangeSkill = 34,
    TriggerRune = 35,
    StealEquip = 36,
    ChooseSkillCard = 37,
    ReplaceBattleCard = 38,
    HandCardEnterDeck = 39,
    EquipBackToOwner = 40,
};

// Where an event names the side that it concerns.
enum class EventSide {
    Param,       // intParam
    FirstEntry,  // the first entry of intArrayParam, before the values
    None,        // it concerns a card of the central row, which shows on the side of its owner
};

// What an event cannot be played without, besides its side and its entries.
enum class EventNeeds {
    Nothing,
    HandCard,          // handCard
    Skill,             // skill
    Rune,              // rune
    DeckCardPerEntry,  // a card of deckCards for each entry
    OwnerSide,         // the first value names a side too
};

struct BattleEventForm {
    BattleEventType type;
    EventSide side;
    int entries;  // how many entries of intArrayParam it reads at least, its side's among them
    EventNeeds needs;
};

// In the order of the types, from 1 on. "Values" are the entries after the side's.
inline constexpr std::array<BattleEventForm, 40> kBattleEventForms = [] {
    using enum BattleEventType;
    using enum EventSide;
    using enum EventNeeds;
    return std::array<BattleEventForm, 40>{{
        // clang-format off
        // type,                side,  entries, needs:            what the values are, and the fields read
        {DrawCard,              Param,      0, HandCard},             // the card leaves the deck
        {Hurt,                  FirstEntry, 3, Nothing},              // damage, damage type
        {SwitchTurn,            Param,      0, Nothing},              // the side whose turn begins
        {UseCard,               FirstEntry, 2, Nothing},              // guid; then the cost paid, unread
        {AddEquip,              Param,      0, HandCard},
        {RefreshDeck,           Param,      0, Nothing},              // deckCards, the whole deck
        {AddToken,              FirstEntry, 3, Nothing},              // token id, count
        {RemoveToken,           FirstEntry, 2, Nothing},              // token id
        {UpdateHp,              FirstEntry, 2, Nothing},              // health
        {RemoveEquip,           Param,      0, Nothing},              // guids, to the central row
        {UpdateMp,              FirstEntry, 2, Nothing},              // mana
        {UpdateMaxHp,           FirstEntry, 2, Nothing},              // maximum
        {UpdateMaxMp,           FirstEntry, 2, Nothing},              // maximum
        {UpdateToken,           FirstEntry, 3, Nothing},              // token id, count
        {AddHandCard,           Param,      0, HandCard},             // out of nowhere
        {RemoveHandCards,       Param,      0, Nothing},              // guids, to the central row
        {BattleCardIntoDeck,    FirstEntry, 2, Nothing},              // guid
        {UpdateBattleCard,      None,       0, HandCard},
        {UpdateHandCard,        Param,      0, HandCard},
        {RemoveBattleCard,      Param,      1, Nothing},              // guid
        {UpdateGraveyard,       Param,      0, Nothing},              // card ids
        {BattleCardBackToEquip, Param,      0, Nothing},              // guids
        {UseEquip,              Param,      1, Nothing},              // guid
        {StealCard,             Param,      1, Nothing},              // guid; the side is robbed
        {SelectCards,           Param,      0, Nothing},              // card ids, none to withdraw
        {UpdateEquip,           Param,      0, HandCard},
        {UpdateSkill,           Param,      0, Skill},
        {BattleCardEnterHand,   Param,      1, Nothing},              // guid
        {ChooseCard,            Param,      1, Nothing},              // the asking guid, 0 to end
        {UpdateRune,            Param,      0, Rune},
        {ClearItems,            Param,      0, Nothing},
        {AddItem,               Param,      0, HandCard},
        {ChangeState,           Param,      1, Nothing},              // hero state
        {ChangeSkill,           Param,      0, Nothing},              // skills
        {TriggerRune,           Param,      1, Nothing},              // rune id
        {StealEquip,            Param,      1, Nothing},              // guid; the side is the thief
        {ChooseSkillCard,       Param,      1, Nothing},              // the asking skill, 0 to end
        {ReplaceBattleCard,     None,       0, Nothing},              // intParam a guid; deckCards
        {HandCardEnterDeck,     Param,      0, DeckCardPerEntry},     // guids
        {EquipBackToOwner,      FirstEntry, 3, OwnerSide},            // holder; owner, guid
        // clang-format on
    }};
}();

// Each type's form sits at its number, and a side or a value that it names is among its entries.
constexpr bool FormsAreSound() {
    for (size_t at = 0; at < kBattleEventForms.size(); ++at) {
        const BattleEventForm& form = kBattleEventForms[at];
        if (static_cast<size_t>(form.type) != at + 1) return false;
        if (form.side == EventSide::FirstEntry && form.entries < 1) return false;
        if (form.needs == EventNeeds::OwnerSide && form.entries < (form.side == EventSide::FirstEntry ? 2 : 1))
            return false;
    }
    return true;
}
static_assert(FormsAreSound());

// The form of a type from 1 to 40; null for any other number, which at most carries a result.
constexpr const BattleEventForm* FormOf(int type) {
    if (type < 1 || type > static_cast<int>(kBattleEventForms.size())) return nullptr;
    return &kBattleEventForms[static_cast<size_t>(type) - 1];
}
