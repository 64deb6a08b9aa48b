/*
 * Works the bench screen on which two fighters are typed in, kept in a numbered slot file and sent
 * to the local server for a test battle. OnTheBench switches the screen on before the game starts,
 * and slot files are written before the test opens the slot that reads them. Slot 0 is open after
 * sign-in, and the others are picked from toggleList. The tests then fill in fields, press
 * btnBegin and compare the text on screen, the message sent and the file on disk. A finished
 * battle leads back to the bench, where a slot can be opened again to see what was kept.
 */
#include "game/models/ModelBattle.h"
#include "game/tables/Text.h"
#include "platform/storage/Files.h"
#include "protocol/battle.pb.h"
#include "server/battle/Battles.h"
#include "server/battle/record.pb.h"
#include "tests/support/Duelist.h"
#include "tests/support/ScreenTour.h"

namespace {

// Several tests lean on the details. Card 7 has no row and stands third, where a click can remove
// it; some entries leave out their count; and isAI is true, which the sent message and the saved
// file treat differently.
constexpr auto kReadySlot = R"({
    "self": {"playerId": 108, "isHero": true, "level": 5, "hp": 150, "isAI": true,
             "cardList": [{"cardId": 101081, "cardCount": 4}, {"cardId": 101083}, {"cardId": 7}, {"cardId": 100481},
                          {"cardId": 100007, "cardCount": 2}],
             "equipList": [{"cardId": 100019}, {"cardId": 100448}],
             "tokenList": [{"tokenId": 1001, "tokenCount": 12}, {"tokenId": 7}, {"tokenId": 1002, "tokenCount": 2}]},
    "enemy": {"playerId": 2012, "mp": 4, "cardList": [{"cardId": 103018, "cardCount": 2}, {"cardId": 103002, "cardCount": 5}],
              "equipList": [{"cardId": 103031}], "tokenList": [{"tokenId": 1030, "tokenCount": 6}, {"tokenId": 2003}]}})";

// A template, so that the plain tests and the screenshot tour share it. The base depends on the
// parameter, hence its members are reached through this->.
template <class Fixture>
class OnTheBench : public Fixture {
protected:
    OnTheBench() { this->options.testBench = true; }

    std::filesystem::path FileOf(int slot) const {
        return this->dataFolder.path() / "BattleTestInfo" / ("Info" + std::to_string(slot) + ".asset");
    }
    // The ready slot's token 7 has no row: the token list leaves it out, and the table reports it.
    void ExpectUnknownTokenReported() { EXPECT_GT(this->log.Take("find error TokenConfig7"), 0); }
};

class TestBench : public OnTheBench<GameTest> {
protected:
    // Types only the id. The count is whatever stands in the matching count field, so a test that
    // wants another one types it first.
    void Add(const std::string& side, const std::string& what, const std::string& id) {
        Type(side + "/input" + what + "Id", id);
        Click(side + "/btnAdd" + what);
    }
    // Presses Begin and expects a refusal. Waiting until the message has gone also keeps the next
    // call from reading this one's text.
    void ExpectBeginToSay(int textId) {
        Click("btnBegin");
        EXPECT_EQ(TextOf("PanelBattleTest/message"), Text::Get(textId));
        Wait(2.1f);
        EXPECT_FALSE(IsShown("PanelBattleTest/message"));
    }
};

TEST_F(TestBench, ASetUpIsCheckedThenSavedAndFought) {
    SignIn();
    Click("toggleList/[3]");
    EXPECT_GT(TakeTheBenchsEmptyFighters(), 0);
    // Each step from here mends only what the last refusal named, so the series pins the order of
    // the checks too: who the fighter is, then the deck, then the level, and the enemy after the
    // player.
    ExpectBeginToSay(Text::TestMonsterUnknown);
    EXPECT_EQ(TakeTheBenchsEmptyFighters(), 1);
    EXPECT_FALSE(IsShown("self/inputLevel"));
    Click("self/isHeroToggle");
    EXPECT_GT(log.Take("find error HeroConfig0"), 0) << "the figure of hero 0 is looked up";
    ExpectBeginToSay(Text::TestHeroUnknown);
    EXPECT_EQ(log.Take("find error HeroConfig0"), 1);
    Type("self/playerIdField", "101");
    ExpectBeginToSay(Text::TestDeckEmpty);
    Add("self", "Card", "100001");
    ExpectBeginToSay(Text::TestLevelOutOfRange);
    Type("self/inputLevel", "16");
    // An empty level and 16 are both refused, while 15 passes.
    ExpectBeginToSay(Text::TestLevelOutOfRange);
    Type("self/inputLevel", "15");
    Type("self/inputHP", "80");
    Add("self", "Equip", "100019");
    // A negative token count is accepted and travels unchanged, as intParam -2 in the message and
    // tokenCount -2 in the file.
    Type("enemy/inputTokenCount", "-2");
    Add("enemy", "Token", "1003");
    Type("enemy/playerIdField", "1002");
    Type("enemy/inputCardCount", "3");
    // The player's side is complete by now, so this refusal is about the enemy's empty deck.
    ExpectBeginToSay(Text::TestDeckEmpty);
    // A refused set-up must leave no file behind; the slot is written only once a battle begins.
    EXPECT_FALSE(std::filesystem::exists(FileOf(3)));

    Add("enemy", "Card", "103001");
    Click("btnBegin");
    WaitForState("Battle");
    EXPECT_EQ(
        seen.sent.Last<battle::C2SBattleTest>().ShortDebugString(),
        "self { cards { cardId: 100001 count: 1 } equips { cardId: 100019 count: 1 } heroId: 101 hp: 80 level: 15 } "
        "enemy { cards { cardId: 103001 count: 3 } tokens { tokenId: 1003 intParam: -2 } monsterId: 1002 }");
    // The file spells out zeros, false and empty lists, which the message above leaves out. It
    // also keeps one playerId with an isHero flag where the message has either heroId or
    // monsterId.
    EXPECT_EQ(
        Files::Read(FileOf(3)),
        R"({"enemy":{"cardList":[{"cardId":103001,"cardCount":3}],"tokenList":[{"tokenId":1003,"tokenCount":-2}],)"
        R"("equipList":[],"playerId":1002,"isHero":false,"hp":0,"mp":0,"level":0,"isAI":false},)"
        R"("self":{"cardList":[{"cardId":100001,"cardCount":1}],"tokenList":[],)"
        R"("equipList":[{"cardId":100019,"cardCount":1}],"playerId":101,"isHero":true,"hp":80,"mp":0,"level":15,)"
        R"("isAI":false}})");

    // Ends the battle from the server's side, since only the way back to the bench matters here.
    Arrange([](Server::Session& session) { Server::DecideBattle(session, true); });
    WaitForState("BattleTest");
    Click("toggleList/[3]");
    EXPECT_EQ(TextOf("self/inputHP"), "80");
    Click("btnQuit");
    WaitForState("Main");
    TakeTheBenchsEmptyFighters();
}

// Set up with the mouse and the keyboard alone, and fought by dragging cards and clicking.
TEST_F(TestBench, ABattleSetUpHereIsPlayedToAWinAndToALoss) {
    SignIn();
    Click("toggleList/[4]");
    Click("self/isHeroToggle");
    Type("self/playerIdField", "101");
    Type("self/inputLevel", "15");
    Type("self/inputHP", "400");
    // Typed before the card is added, which makes it a pile of six.
    Type("self/inputCardCount", "6");
    Add("self", "Card", "100001");
    Type("enemy/playerIdField", "1002");
    Type("enemy/inputHP", "30");
    Type("enemy/inputCardCount", "3");
    Add("enemy", "Card", "103001");
    Click("btnBegin");
    WaitForState("Battle");
    Duelist duelist{*this};
    EXPECT_TRUE(duelist.PlayToTheEnd());
    WaitForState("BattleTest");

    // The same slot again, now with a hero who cannot last a turn and only waits.
    Click("toggleList/[4]");
    EXPECT_EQ(TextOf("self/inputHP"), "400");
    Type("self/inputHP", "1");
    Click("btnBegin");
    WaitForState("Battle");
    Duelist loser{*this};
    EXPECT_FALSE(loser.PassToTheEnd());
    WaitForState("BattleTest");
    Click("toggleList/[4]");
    // The second Begin has overwritten the 400 that the first one saved.
    EXPECT_EQ(TextOf("self/inputHP"), "1");
    TakeTheBenchsEmptyFighters();
}

// The game's server allows piles of 300 cards; every card of them is counted, draw after draw.
TEST_F(TestBench, ADeckOfMoreThanTwoHundredCardsIsCountedWhole) {
    SignIn();
    Click("toggleList/[5]");
    Click("self/isHeroToggle");
    Type("self/playerIdField", "101");
    Type("self/inputLevel", "15");
    Type("self/inputHP", "400");
    Type("self/inputCardCount", "250");
    Add("self", "Card", "100001");
    Type("enemy/playerIdField", "1002");
    Type("enemy/inputCardCount", "3");
    Add("enemy", "Card", "103001");
    Click("btnBegin");
    WaitForState("Battle");
    Duelist duelist{*this};
    duelist.WaitForMove();
    // The opening hand may already be drawn, so the count is measured against this number and not
    // against 250.
    const int first = Stored<stored::BattleRecord>().info().players(0).deckcards_size();
    int stored = first;
    // Goes on until four cards have left the deck: from 245 it stops at 241. The limit of 40 moves
    // keeps a deck that never shrinks from looping for ever, and the check after the loop then
    // fails.
    for (int move = 0; move < 40 && stored > first - 4 && !duelist.isOver(); ++move) {
        EXPECT_GT(stored, 200);
        // The server's record, the client's mirror and the label must all give the same number
        // before each move.
        EXPECT_EQ(ModelBattle::inst().battleInfo->players(0).deckcards_size(), stored);
        EXPECT_EQ(TextOf("self/textDeckCount"), std::to_string(stored));
        duelist.MakeMove();
        stored = Stored<stored::BattleRecord>().info().players(0).deckcards_size();
    }
    EXPECT_LE(stored, first - 4) << "cards were drawn";
    TakeTheBenchsEmptyFighters();
}

TEST_F(TestBench, ListsTakeEachKnownIdOnceAndAClickRemovesIt) {
    SignIn();
    Type("self/inputTokenCount", "0");
    for (const auto& [what, id] : {std::pair("Card", "100001"), {"Equip", "100019"}, {"Token", "1001"}}) {
        const std::string list = std::string("self/list") + what;
        // Three attempts leave one entry: 7 is unknown, the first id is taken and its repeat is
        // not.
        for (auto typed : {"7", id, id}) Add("self", what, typed);
        EXPECT_EQ(ShownChildren(list), 1) << what;
        // Both strings are character pointers, so one is made a std::string for the comparison to
        // look at the text instead of the address.
        Click(list + (what == std::string("Token") ? "/token" : "/[0]"));
        EXPECT_EQ(ShownChildren(list), 0) << what;
    }
    // A count of 0 was good enough above, but one that is not a number keeps the token out.
    Type("self/inputTokenCount", "x");
    Add("self", "Token", "1001");
    EXPECT_EQ(ShownChildren("self/listToken"), 0);
    TakeTheBenchsEmptyFighters();
}

TEST_F(TestBench, SlotsKeepOnlyWhatWasBegun) {
    // Has to be there before signing in, because slot 0 is read when the bench opens.
    Files::WriteAtomically(FileOf(0), kReadySlot);
    SignIn();
    EXPECT_EQ(ShownChildren("self/listCard"), 5) << "a card that the tables lack has a blank face";
    // This is never begun, so changing slots drops it and the file's 150 comes back.
    Type("self/inputHP", "1");
    Click("toggleList/[1]");
    EXPECT_EQ(TextOf("self/inputHP"), "");
    Click("toggleList/[0]");
    EXPECT_EQ(TextOf("self/inputHP"), "150");
    Click("self/listCard/[2]");
    EXPECT_EQ(ShownChildren("self/listCard"), 4);
    // Slot 0 was shown twice, on arrival and on the return from slot 1, and card 7 was looked up
    // each time.
    EXPECT_EQ(log.Take("find error CardConfig7"), 2);

    Click("btnBegin");
    WaitForState("Battle");
    const auto self = seen.sent.Last<battle::C2SBattleTest>().self();
    // The file says true and keeps saying so after the save, yet the message does not pass it on.
    EXPECT_FALSE(self.isai());
    EXPECT_THAT(self.ShortDebugString(),
                testing::StartsWith("cards { cardId: 101081 count: 4 } cards { cardId: 101083 } "
                                    "cards { cardId: 100481 } cards { cardId: 100007 count: 2 } tokens"))
        << "counts are sent as the file holds them";
    // A count missing from the file is read as 0. The save writes that 0 out, while the message
    // simply has no count for the card.
    EXPECT_THAT(Files::Read(FileOf(0)).value(), testing::HasSubstr(R"({"cardId":101083,"cardCount":0})"));
    EXPECT_THAT(Files::Read(FileOf(0)).value(), testing::EndsWith(R"("isAI":true}})"));
    ExpectUnknownTokenReported();
    TakeTheBenchsEmptyFighters();
}

TEST_F(TestBench, BadFilesAreLoggedAndSurvived) {
    // One text is cut short, one has the wrong root, and others have a value of the wrong kind or
    // a number out of range. The two huge integers would look harmless if cut to 32 bits: 2^64 - 1
    // would become -1, and 2^64 - 2^31 would become -2^31. The last nests 100,000 brackets, which
    // a reader that recurses without a limit would not survive.
    const std::string broken[] = {"{",
                                  "[]",
                                  R"({"self": {"hp": 1e99}})",
                                  R"({"self": {"hp": 18446744073709551615}})",
                                  R"({"enemy": {"cardList": [{"cardId": 18446744071562067968}]}})",
                                  R"({"self": {"cardList": 3}})",
                                  R"({"self": {"hp": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}}"};
    for (int slot = 0; slot < std::ssize(broken); ++slot) Files::WriteAtomically(FileOf(slot), broken[slot]);
    Files::WriteAtomically(FileOf(9), kReadySlot);
    SignIn();
    for (int slot = 0; slot < std::ssize(broken); ++slot) {
        Click("toggleList/[" + std::to_string(slot) + "]");
        // Slot 0 was already read at sign-in, so its single message comes from then and the click
        // on it adds none.
        EXPECT_EQ(log.Take("cannot read"), 1) << slot;
        EXPECT_EQ(ShownChildren("self/listCard"), 0);
    }

    // A slot that cannot be written still starts its battle.
    Click("toggleList/[9]");
    log.Take("find error CardConfig7");
    std::filesystem::remove(FileOf(9));
    // A folder with something in it cannot be replaced by a file, so the save must fail. The slot
    // was read before this, so the fighters are already on screen.
    std::filesystem::create_directories(FileOf(9) / "in the way");
    ExpectUnknownTokenReported();
    Click("btnBegin");
    WaitForState("Battle");
    EXPECT_EQ(log.Take("Info9.asset"), 1);
    TakeTheBenchsEmptyFighters();
}

using TestBenchTour = OnTheBench<ScreenTour>;
IN_BOTH_LANGUAGES(TestBenchTour);

TEST_P(TestBenchTour, Bench) {
    Files::WriteAtomically(FileOf(0), kReadySlot);
    SignIn();
    log.Take("find error CardConfig7");
    Snap("PanelBattleTest");
    ExpectUnknownTokenReported();
    Click("toggleList/[1]");
    EXPECT_GT(TakeTheBenchsEmptyFighters(), 0);
    // Slot 1 has no file, so Begin is refused and the picture shows the message before it fades.
    Click("btnBegin");
    Snap("PanelBattleTest-refused");
    EXPECT_EQ(TakeTheBenchsEmptyFighters(), 1);
}

}  // namespace
