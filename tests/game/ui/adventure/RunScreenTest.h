// What the tests of a run's screens share: getting onto the map, setting its row, and playing it by clicks.
#pragma once

#include "game/core/GameStateManager.h"
#include "game/models/ModelAdventure.h"
#include "game/tables/AdventureIds.h"
#include "game/ui/adventure/map/PanelAdventureMainCellItem.h"
#include "game/ui/common/cards/CardItem.h"
#include "protocol/mission.pb.h"
#include "server/adventure/Road.h"
#include "server/adventure/RunDeck.h"
#include "tests/support/GameTest.h"

inline constexpr int kSlime = 1001, kWolf = 1006, kSpiderQueen = 2002;
inline constexpr int kStrike = 100001, kIronSword = 100019, kBuckler = 100020, kBoomerang = 100494, kBomb = 102003;

// `Base` is GameTest or ScreenTour.
template <class Base>
class RunScreenTest : public Base {
protected:
    // An event by its kind, or a fight by its monster.
    struct CellSpec {
        int cellId = 0;
        int monsterId = 0;
        bool isBoss = false;
    };

    void StartRun(int heroId = 101, int areaId = kFirstAreaId) {
        this->SignInWith({.heroes = {heroId}});
        ModelAdventure::inst().C2SEnterAdventure(areaId, heroId);
        this->WaitForState(GameState::Adventure);
    }

    static const adventure::AdventureInfo& Run() { return *ModelAdventure::inst().adventureInfo; }

    // Changes the run on the server, and waits until the map shows it.
    void Change(const std::function<void(Server::Run&)>& change) {
        this->Arrange([&](Server::Session& session) {
            Server::Run run = Server::Run::Of(session);
            change(run);
            run.Push();
        });
        WaitForRow();
    }
    void SetCoins(int coins) {
        Change([=](Server::Run& run) { run.info.set_coin(coins); });
    }
    void GiveCards(const std::vector<int>& cardIds) {
        Change([&](Server::Run& run) {
            for (int cardId : cardIds) GainCard(run, cardId);
        });
    }
    void SetRow(const std::vector<CellSpec>& cells) {
        Change([&](Server::Run& run) {
            run.info.clear_cellinfos();
            for (const CellSpec& cell : cells)
                *run.info.add_cellinfos() = cell.monsterId != 0 ? MakeMonsterCell(run, cell.monsterId, cell.isBoss)
                                                                : MakeCell(run, cell.cellId);
        });
    }
    // So that no mission's popup comes between a test and the map.
    void DropMissions() {
        this->Arrange([](Server::Session& session) { session.Edit<mission::MissionData>().clear_missions(); });
    }

    void WaitForRow() {
        const auto& model = ModelAdventure::inst();
        this->WaitUntil([&] { return model.removeCellQueue.empty() && model.addCellQueue.empty(); }, "the row");
        this->Wait(0.4f);
    }
    static std::string CellAt(int position) { return Format("PanelAdventureMain/cellList/cell[{0}]", position); }
    void Select(int position) {
        if (!Player::Get<PanelAdventureMainCellItem>(CellAt(position)).isSelect)
            this->Click(CellAt(position) + "/toggle");
    }
    void ClickOption(int position, int index = 0) {
        Select(position);
        this->Click(Format("{0}/option[{1}]", CellAt(position), index));
        this->Step();
    }

    // The first shown face of that card below `list`.
    static Node& CardIn(const Player::Target& list, int cardId) {
        for (CardItem* face : Player::NodeAt(list).GetAllInChildren<CardItem>())
            if (face->cardId() == cardId && face->node().activeInHierarchy()) return face->node();
        throw std::runtime_error(Format("{0} shows no card {1}", list.path(), cardId));
    }
};
