// Runs the effect table on a board: who reacts to what, and how damage, healing and tokens set off further effects.
#pragma once

#include "server/battle/Board.h"
#include "server/battle/EffectBook.h"

namespace Server::Combat {

// A card, token, skill or rune of one side.
struct Source {
    static Source OfCard(int side, const Card& card);

    int side = 0;
    SourceKind kind = SourceKind::Card;
    int id = 0;
    int level = 1;    // of a rune
    int guid = 0;     // of a card
    int element = 0;  // of a card
    int repeats = 1;
};

// What a trigger is about. Effects that react to a blow change its amount and factor before it lands.
struct Occasion {
    int cardId = 0;
    int element = 0;
    int amount = 0;
    double factor = 1;
    int chosenGuid = 0;
};

// One source running its steps for one trigger.
struct Performance {
    Source source;
    Trigger trigger;
    Occasion& occasion;
    int dealt = 0;               // by its last blow
    std::vector<int> made = {};  // the guids of the cards that it has created
};

class Effects {
public:
    explicit Effects(Board& board) : _board(board), _book(EffectBook::Current()) {}

    Board& board() const { return _board; }

    bool Reacts(const Source& source, Trigger trigger) const;
    void Perform(const Source& source, Trigger trigger, Occasion& occasion);
    void Perform(const Source& source, Trigger trigger, Occasion&& occasion = {}) {
        Perform(source, trigger, occasion);
    }
    // Lets the side's tokens, equipment, runes and held cards react.
    void Raise(int side, Trigger trigger, Occasion& occasion);
    void Raise(int side, Trigger trigger, Occasion&& occasion = {}) { Raise(side, trigger, occasion); }

    double Evaluate(const Formula& formula, const Performance& performance);
    // Rounded, and small enough to add to any number of the battle.
    int AmountOf(const Step& step, const Performance& performance);

    // What follows once a card has left the hand to be played or worn.
    void Resolve(int side, const Card& card);
    // A hit is a card's or a skill's own blow: bonuses change it and effects answer it. Armor stops any damage.
    // Gives the damage that got through.
    int Damage(int side, Occasion blow, bool isHit);
    // Past all armor.
    void Wound(int side, int amount, int element);
    void Heal(int side, int amount);
    void AddStacks(int side, int tokenId, int stacks);
    void RemoveToken(int side, int tokenId);
    // A temporary card in the hand, the item bar or the equipment, as its type says. Gives its guid, or 0 without room.
    int Conjure(int side, int cardId);
    void CoolSkills(int side, int turns);
    void Defeat(int side);

private:
    std::vector<Source> SourcesOf(int side) const;
    bool IsStillThere(const Source& source) const;
    void RunSteps(Performance& performance, std::span<const Step> steps);
    QuantityReader ReaderFor(const Performance& performance);
    void LoseHealth(int side, int amount);

    Board& _board;
    std::shared_ptr<const EffectBook> _book;
    int _depth = 0;
};

}  // namespace Server::Combat
