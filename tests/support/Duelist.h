// Plays the open battle through the real screen: it drags cards, clicks skills, answers choices and picks, and ends
// its turns. It plays whatever it can, without much thought; Server::DecideBattle settles a battle at once instead.
//
//     Duelist duelist(*this);
//     const bool won = duelist.PlayToTheEnd();
//     Click("PanelBattle/btnWin");
#pragma once

#include <optional>
#include <set>

#include "tests/support/Player.h"

class PanelBattle;
class ViewBattlePlayerInfo;
class ViewHandCard;

class Duelist : public Object {
public:
    explicit Duelist(Player& player) : _player(player) {}

    // Throw while no battle screen is open.
    static PanelBattle& screen();
    static ViewBattlePlayerInfo& self();
    static ViewBattlePlayerInfo& enemy();

    // True for a win. It returns as soon as the result has been played, with the result screens still to come.
    bool PlayToTheEnd();
    // Only ends its turns, and so loses unless the opponent cannot win.
    bool PassToTheEnd();

    // Steps until the events have been played and it is the player's move, or the battle is over.
    void WaitForMove();
    bool isOver() const { return _won.has_value(); }

    // Each makes a move and waits for the next.
    void MakeMove();
    void Play(ViewHandCard& card);
    void PlayHandCard(int position);
    void EndTurn();

    // Drags the card to where its type is played, and waits for nothing.
    void Drop(ViewHandCard& card);

private:
    void Watch();
    bool Answer();
    bool PlayAnyCard();
    bool UseAnySkill();

    Player& _player;
    Handle<PanelBattle> _watched;
    std::optional<bool> _won;
    int _cardsThisTurn = 0;
    std::set<std::string> _triedThisTurn;  // skills and runes: the screen cannot tell whether the server allows them
};
