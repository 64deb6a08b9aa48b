/*
 * Checks buying and opening rune boxes, wearing stones and merging them. Own gives the player
 * stones, Equip and Merge send the client's requests, and Stones sums up the inventory as short
 * texts, so that one comparison covers levels, experience and wearers together. Since guids count
 * up from 1, a stone's place in the list given to Own is its guid.
 */
#include "game/tables/PackConfig.h"
#include "game/tables/RuneConfig.h"
#include "platform/base/Format.h"
#include "protocol/MakeMessage.h"
#include "tests/support/RuneFixtures.h"
#include "tests/support/ServerTest.h"

using namespace player;
using namespace RuneId;
using testing::ElementsAre;

namespace {

constexpr int kWitch = 101, kPriest = 104;

class ServerRunes : public ServerTest {
protected:
    // The guids count up from 1.
    void Own(const std::vector<TestStone>& stones) {
        Arrange([&](Server::Session& session) { GrantStones(session, stones); });
    }
    void Equip(int heroId, int guid) { Send(MakeMessage<C2SEquipRuneStone>(heroId, guid)); }
    Answers Merge(int guid, const std::vector<int>& materials) {
        return Send(MakeMessage<C2SRuneStoneCompound>(guid, materials));
    }
    // "guid:level+exp", and a star for each wearer.
    std::vector<std::string> Stones() {
        std::vector<std::string> stones;
        const PlayerInfo info = Info();
        for (const auto& stone : info.runestones())
            stones.push_back(Format("{0}:{1}+{2}", stone.guid(), stone.level(), stone.exp()) +
                             std::string(stone.equipcount(), '*'));
        return stones;
    }
};

TEST_F(ServerRunes, BoxesCostTheirPriceAndHoldWhatTheyPromise) {
    SetBalance(Server::Currency::Gold, 20 * PackConfig::GetItem(104)->ke);
    // In turn: one box more than the gold allows, a negative count that would pay the player, a
    // count whose total price may overflow, and a box that is not for sale.
    for (const char* bad : {"id: 104 count: 21", "id: 104 count: -1", "id: 104 count: 2147483647", "id: 9 count: 1"}) {
        Send<C2SBuyRuneBox>(bad);
        EXPECT_TRUE(WasRefused()) << bad;
    }
    EXPECT_TRUE(Send<C2SBuyRuneBox>("id: 104 count: 20").Has<S2CBuyRuneBox>());
    EXPECT_EQ(Info().gold(), 0);

    for (int box = 0; box < 20; ++box) {
        const auto found = Send<C2SOpenRuneBox>("id: 104").Last<S2COpenRuneBox>();
        ASSERT_EQ(found.runeids_size(), 5);
        EXPECT_EQ(RuneConfig::GetItem(found.runeids(0))->rarity, "SR");
    }
    Send<C2SOpenRuneBox>("id: 104");
    EXPECT_TRUE(WasRefused());
    // 20 boxes with 5 stones each; the refused request added none.
    EXPECT_EQ(Info().runestones_size(), 100);
}

TEST_F(ServerRunes, EveryBoxHoldsAsManyStonesAsItsDescriptionSays) {
    for (const auto box : PackConfig::list()) {
        Arrange([&](Server::Session& session) { GrantBox(session, box->id, 1); });
        const int stones = Send<C2SOpenAllRuneBox>().Last<S2COpenRuneBox>().runeids_size();
        // The spaces around the number keep a 5 from matching inside a 15.
        EXPECT_THAT(box->desc.at(0), testing::HasSubstr(Format(" {0} ", stones)));
    }
}

TEST_F(ServerRunes, BoxesStayShutOnceTheInventoryIsFull) {
    Arrange([](Server::Session& session) { GrantBox(session, 104, 1000); });
    Send<C2SOpenAllRuneBox>();
    EXPECT_EQ(Info().runestones_size(), Server::kMaxRuneStones);
    // Each box holds 5 stones, so opening stops after kMaxRuneStones / 5 boxes and the rest are
    // kept. The sum works out only while the limit is a multiple of 5.
    EXPECT_EQ(Info().boxes(0).count(), 1000 - Server::kMaxRuneStones / 5);
}

TEST_F(ServerRunes, OneRequestPutsOnSwapsAndTakesOff) {
    Own({{LesserMight}, {Dawn}, {Bulwark}, {Prism}, {LesserWarding}});
    // The player does not have the priest yet.
    Equip(kPriest, 1);
    EXPECT_TRUE(WasRefused());
    Arrange([](Server::Session& session) { GrantHero(session, kPriest); });
    // The witch cannot wear stones 2 and 4, and nobody owns 99.
    for (const int unfit : {2, 4, 99}) {
        Equip(kWitch, unfit);
        EXPECT_TRUE(WasRefused()) << unfit;
    }

    Equip(kWitch, 1);
    Equip(kPriest, 1);
    Equip(kWitch, 3);
    // Both heroes wear stone 1 at once, hence its two stars.
    EXPECT_THAT(Stones(), ElementsAre("1:1+0**", "2:1+0", "3:1+0*", "4:1+0", "5:1+0"));
    Equip(kPriest, 2);
    // Naming a stone that the hero already wears takes it off. The priest's stone 2 has meanwhile
    // replaced stone 1, which leaves stone 1 with the witch alone.
    Equip(kWitch, 3);
    EXPECT_THAT(Stones(), ElementsAre("1:1+0*", "2:1+0*", "3:1+0", "4:1+0", "5:1+0"));
    EXPECT_EQ(Info().heroes(0).runestone1(), Server::kEmptyRuneSlot);
}

TEST_F(ServerRunes, MergingUsesUpTheMaterialsEvenOffAHero) {
    // A level 1 stone counts 10, and a higher one adds what its levels cost: 10 + 20 = 30 for
    // stone 2. Stone 3 counts 10 + 5 = 15, of which a different rune passes on 10.
    Own({{LesserMight}, {LesserMight, 2}, {LesserWarding, 1, 5}});
    Equip(kWitch, 3);
    const Answers answers = Merge(1, {2, 3});
    EXPECT_EQ(answers.Last<S2CRuneStoneCompound>().code(), 0);
    EXPECT_EQ(answers.Last<S2CUpdateHero>().hero().runestone0(), Server::kEmptyRuneSlot);
    // All 30 of the same rune and 10 of the other's 15, less the 20 that the second level costs.
    EXPECT_THAT(Stones(), ElementsAre("1:2+20"));
}

TEST_F(ServerRunes, ABadMergeIsAnsweredAndUsesUpNothing) {
    Own({{LesserMight}, {LesserMight}, {LesserMight}, {LesserMight}, {LesserMight}, {LesserMight, 5}});
    const auto before = Stones();
    // In turn: no materials, the target among its own materials, one material twice, a material
    // and then a target that is not owned, too many materials, and a target at the top level.
    const std::pair<int, std::vector<int>> cases[] = {{1, {}},      {1, {2, 1}},          {1, {2, 2}}, {1, {2, 99}},
                                                      {99, {2, 3}}, {1, {2, 3, 4, 5, 6}}, {6, {1}}};
    for (const auto& [target, materials] : cases) {
        EXPECT_NE(Merge(target, materials).Last<S2CRuneStoneCompound>().code(), 0);
        EXPECT_EQ(Stones(), before);
    }
}

TEST_F(ServerRunes, MergingDuplicatesSparesWornStonesAndStopsAtTheTopLevel) {
    Own({{Bulwark}, {Bulwark, 2}, {LesserWarding}, {LesserMight, 4, 45}, {LesserMight}, {LesserMight}, {LesserMight}});
    Equip(kWitch, 1);
    // Four stones are left. Stone 1 is worn, so it is kept and takes in stone 2 despite its lower
    // level. Stone 4 needs one LesserMight to go from 45 to 55 experience and reach the top level,
    // where the surplus is dropped; the other two merge into 1:1+10 under guid 5.
    EXPECT_EQ(Send<C2SRuneCompoundOnekey>().Last<S2CUpdateRuneStones>().stones_size(), 4);
    EXPECT_THAT(Stones(), ElementsAre("1:2+30*", "3:1+0", "4:5+0", "5:1+10"));
}

}  // namespace
