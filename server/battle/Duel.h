// The course of a battle: which moves the side in turn may make, and what each of them sets in motion.
#pragma once

#include "server/battle/Effects.h"

namespace Server::Combat {

struct Move {
    enum class Kind { PlayCard, Equip, UseSkill, UseRune, Choose, Pick, EndTurn };

    Kind kind = Kind::EndTurn;
    int id = 0;  // a guid, a skill id, a rune id or, for a pick, a card id

    bool operator==(const Move&) const = default;
};

class Duel {
public:
    Duel(stored::BattleRecord& record, Events* events) : _board(record, events), _effects(_board) {}

    const Board& board() const { return _board; }
    bool IsOver() const { return _board.IsOver(); }
    int SideInTurn() const { return _board.player(kLocalSide).isinturn() ? kLocalSide : kOpponentSide; }
    // Whether the side in turn must answer a choice or an offer before anything else.
    bool IsAsked() const;

    // The opening effects and the first turn of the side that the record has in turn.
    void Begin();
    // Empty once the battle is over.
    std::vector<Move> LegalMoves() const;
    // The mana that a legal move takes.
    int CostOf(const Move& move) const;
    // False, and nothing changes, for a move that is not legal.
    bool Make(const Move& move);
    void Concede(int side) { _effects.Defeat(side); }
    // Undoes what a screen cannot rebuild from a snapshot: a skill that waits for its card, for which nothing has been
    // paid yet, is taken back, and one that is used up, which would look ready again, leaves the bar.
    void PrepareSnapshot();

    // The token's own estimate of what it is worth to its holder, in points of damage.
    int WorthOfToken(int side, int tokenId);

private:
    std::vector<Move> Answers() const;
    bool IsReady(const battle::BattleSkill& skill) const;
    void PlayCard(int guid);
    void UseSkill(int skillId);
    void FireSkill(int skillId, int chosenGuid);
    void UseRune();
    void Choose(int guid);
    void Pick(int cardId);
    void EndTurn();
    void BeginTurn(int side);
    void CoolRune(int side);
    void Pay(int mana);

    Board _board;
    Effects _effects;
};

}  // namespace Server::Combat
