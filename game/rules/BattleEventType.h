// The numbers of BattleEvent.type. "a" is intArrayParam; the side is intParam unless it is listed in "a".
#pragma once

enum class BattleEventType {
    Result = 0,               // result
    DrawCard = 1,             // handCard, out of the deck
    Hurt = 2,                 // a: side, damage, damage type
    SwitchTurn = 3,           // the side whose turn begins
    UseCard = 4,              // a: side, guid, cost
    AddEquip = 5,             // handCard
    RefreshDeck = 6,          // deckCards
    AddToken = 7,             // a: side, token, count
    RemoveToken = 8,          // a: side, token
    UpdateHp = 9,             // a: side, health
    RemoveEquip = 10,         // a: guids, which join the central row
    UpdateMp = 11,            // a: side, mana
    UpdateMaxHp = 12,         // a: side, maximum
    UpdateMaxMp = 13,         // a: side, maximum
    UpdateToken = 14,         // a: side, token, count
    AddHandCard = 15,         // handCard, out of nowhere
    RemoveHandCards = 16,     // a: guids, which join the central row
    BattleCardIntoDeck = 17,  // a: side, guid
    UpdateBattleCard = 18,    // handCard
    UpdateHandCard = 19,      // handCard
    RemoveBattleCard = 20,    // a: guid
    UpdateGraveyard = 21,     // a: card ids
    BattleCardBackToEquip = 22,  // a: guids
    UseEquip = 23,               // a: guid
    StealCard = 24,              // a: guid; the side is the one robbed
    SelectCards = 25,            // a: card ids, none to withdraw the offer
    UpdateEquip = 26,            // handCard
    UpdateSkill = 27,            // skill
    BattleCardEnterHand = 28,    // a: guid
    ChooseCard = 29,             // a: the asking card's guid, 0 to end the choice
    UpdateRune = 30,             // rune
    ClearItems = 31,
    AddItem = 32,            // handCard
    ChangeState = 33,        // a: hero state
    ChangeSkill = 34,        // skills
    TriggerRune = 35,        // a: rune id
    StealEquip = 36,         // a: guid; the side is the thief
    ChooseSkillCard = 37,    // a: the asking skill, 0 to end the choice
    ReplaceBattleCard = 38,  // intParam is a guid; deckCards
    HandCardEnterDeck = 39,  // a: guids; deckCards
    EquipBackToOwner = 40,   // a: holder, owner, guid
};
