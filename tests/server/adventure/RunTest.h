// A fixture that plays adventure runs against the local server, request by request.
#pragma once

#include "server/adventure/Run.h"
#include "tests/support/ServerTest.h"

class RunTest : public ServerTest {
protected:
    static constexpr int kFirstArea = 101;
    static constexpr int kFirstHero = 101;

    // Gives the player the hero first.
    Answers Enter(int heroId = kFirstHero, int areaId = kFirstArea);
    bool HasRun() { return account().Has<stored::Run>(); }
    adventure::AdventureInfo Run() { return Read<stored::Run>().info(); }
    adventure::HeroInfo Hero() { return Run().heroinfo(); }
    std::optional<adventure::CellInfo> FindCell(int guid);
    int CopiesInDeck(int cardId);

    void Change(const std::function<void(Server::Run&)>& change);
    void SetCoins(int coins);
    // These add a cell to the row and give its guid.
    int Lay(int cellId);
    int LayMonster(int monsterId, bool isBoss = false);

    Answers DoOption(int cellGuid, int index = 0);
    // Starts the cell's fight and decides it; gives what its end sent.
    Answers Fight(int cellGuid, bool win = true);

    enum class Battles { Won, Fought };
    // Makes sensible moves until the run is over or the hero has fallen; gives what the last one sent.
    Answers PlayOn(Battles battles);
};
