// What opens over a fight leaves the player's cards, the result and the way on in view.
#include "game/core/ModelMessage.h"
#include "game/models/ModelAdventure.h"
#include "game/ui/adventure/awards/MissionNotice.h"
#include "game/ui/battle/BattleText.h"
#include "platform/ui/Button.h"
#include "protocol/mission.pb.h"
#include "tests/game/ui/battle/ScriptedBattle.h"
#include "tests/support/Screenshot.h"

namespace {

// Puts a battle on the screen with scripted server messages, opens a toast or a mission's notice
// over it, and compares screen rectangles to show that the two do not overlap what lies below. The
// fixture's helpers read the live scene at each call, so a test waits for movement to settle
// before it measures, and reads again after every message that changes what is shown.
class BattleOverlays : public ScriptedBattle {
protected:
    static std::vector<Rect> HandRects() {
        std::vector<Rect> rects;
        for (const ViewHandCard* view : ViewHandCard::AllIn(hand())) rects.push_back(view->node().screenRect());
        return rects;
    }
    static std::vector<const Node*> ShownCloseButtons() {
        std::vector<const Node*> shown;
        for (const char* screen : {"PanelBattleWin", "PanelMissionFinish"})
            if (IsOpen(screen))
                for (const Button* button : NodeAt(screen).GetAllInChildren<Button>())
                    if (button->node().activeInHierarchy() && button->node().name() == "btnClose")
                        shown.push_back(&button->node());
        return shown;
    }
    // Only an active notice counts, as the panel may hold inactive ones too. With none active it
    // throws, so the test fails there instead of going on with a missing node.
    static Node& ShownNotice() {
        for (MissionNotice* notice : NodeAt("PanelMissionFinish").GetAllInChildren<MissionNotice>())
            if (notice->node().activeInHierarchy()) return notice->node();
        throw std::logic_error("no notice is shown");
    }
};

TEST_F(BattleOverlays, AToastRisesClearOfTheHand) {
    Enter(Card("handCards", 1) + Card("handCards", 2) + Card("handCards", 3) + Card("handCards", 4) +
          Card("handCards", 5) + Card("handCards", 6));
    Wait(1);
    ShowToast(BattleText::Stolen, "Goblin Chief", "Strike");
    const std::vector<Rect> cards = HandRects();
    ASSERT_EQ(cards.size(), 6u);
    int seenLines = 0;
    // The wait stands in the loop's step, so the first look comes right after ShowToast and the
    // other five follow at half-second intervals. The hand's rectangles were taken once, before
    // the loop.
    for (int moment = 0; moment < 6; ++moment, Wait(0.5f))
        for (const Node* line : NodeAt("PanelTopMessage/lane").children()) {
            if (!line->activeInHierarchy() || line->alpha() <= 0) continue;
            ++seenLines;
            for (const Rect& card : cards) EXPECT_FALSE(card.Overlaps(line->screenRect())) << moment;
        }
    // Without this count the test would also pass if no toast line ever came into sight.
    EXPECT_GT(seenLines, 0);
}

// A mission finished by the last blow: its notice gives way to the result, reads in full and leaves the result the
// only close button.
TEST_F(BattleOverlays, AMissionNoticeStandsClearOfTheVictoryAndItsButtons) {
    Enter(Card("handCards", 1));
    Push<adventure::S2CAdventureInfo>("info { id: 101 heroInfo { heroId: 101 level: 3 exp: 30 expMax: 120 } }");
    Push<mission::S2CMissionFinish>("heroId: 103 mission { id: 9 targetValue: 4 gold: 70 }");
    Wait(0.5f);
    // Before the result the one close button is the notice's own; the same count after the result
    // must be zero.
    EXPECT_EQ(ShownCloseButtons().size(), 1u);
    Send("evts { result { isWin: true score: 240 } }");
    Wait(1.5f);

    Node& notice = ShownNotice();
    EXPECT_THAT(TextsOf(notice), testing::IsSupersetOf({"Swift Justice", "70"}));
    EXPECT_THAT(TextFaults(notice), testing::IsEmpty());
    EXPECT_THAT(ShownCloseButtons(), testing::IsEmpty()) << "the notice shows no close button of its own";
    for (const char* part : {"PanelBattleWin/window", "PanelBattleWin/banner", "PanelBattleWin/back", "btnWin"})
        EXPECT_FALSE(notice.screenRect().Overlaps(NodeAt(part).screenRect())) << part;

    // The click goes to the notice itself, which has no close button now, and must not close the
    // result beneath it.
    Click(notice);
    EXPECT_FALSE(IsOpen("PanelMissionFinish"));
    EXPECT_TRUE(IsOpen("PanelBattleWin"));
}

}  // namespace
