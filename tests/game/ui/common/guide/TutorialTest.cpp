// The shipped tutorial, played from a new account by clicks and drags alone.
#include <set>

#include "game/models/ModelAdventure.h"
#include "game/tables/GameConst.h"
#include "game/tables/GuideSteps.h"
#include "game/ui/battle/cards/ViewHandCard.h"
#include "game/ui/battle/side/ViewBattlePlayerInfo.h"
#include "protocol/adventure.pb.h"
#include "server/battle/Battles.h"
#include "tests/game/ui/common/guide/Newcomer.h"

namespace {

using GameConst::kTutorialFinished;

// Step ids at which tests stop. PlayUntil compares for equality, so an id that the tutorial does
// not visit would never stop it.
constexpr int kHeroPick = 1004, kFirstDrag = 2003, kSecondDrag = 2004, kFirstVictory = 2008;

// The constructor only switches the tutorial on. A test sets its device options and window first
// and then calls Arrive() to sign in.
class Tutorial : public Newcomer<GameTest> {
protected:
    // The words and the skip button are in the window, and leave the hole free.
    void ExpectATidyScreen() {
        const Rect window{{0, 0}, Scene::inst().screenSize()};
        const Rect speech = NodeAt("PanelGuide/speech").screenRect();
        EXPECT_TRUE(window.Contains(speech.min) && window.Contains(speech.max)) << step();
        // This comes before the early return below, because steps without a hole must also leave
        // the opponent in sight.
        ExpectTheOpponentInSight(speech);
        if (!Hole()) return;
        EXPECT_FALSE(Hole()->screenRect().Overlaps(speech)) << step();
        EXPECT_FALSE(IsShown("skipBtn") && Hole()->screenRect().Overlaps(NodeAt("skipBtn").screenRect())) << step();
    }

    // What Quill talks about in a battle: the opponent's cards in hand and in the piles, and its tokens.
    void ExpectTheOpponentInSight(const Rect& speech) {
        if (!IsOpen("PanelBattle")) return;
        std::vector<const Node*> watched;
        for (const char* counter : {"textHandCardCount", "textDrawCardCount", "textDeckCount", "textGraveyardCount"})
            watched.push_back(&NodeAt(Format("PanelBattle/enemy/{0}", counter)));
        // Tokens that are inactive take up no visible place, so only the active ones are watched.
        for (const Node* token : NodeAt("PanelBattle/enemy/tokenList").children())
            if (token->activeInHierarchy()) watched.push_back(token);
        for (const Node* shown : watched) {
            const Rect place = shown->screenRect();
            EXPECT_FALSE(place.Overlaps(speech)) << step() << " " << shown->name();
            EXPECT_FALSE(IsShown("skipBtn") && place.Overlaps(NodeAt("skipBtn").screenRect())) << step();
        }
    }

    // Call this once step() has reached kTutorialFinished. The prompt must stand alone at first,
    // the hub must be usable after the name is given, and the stored guide data must hold the
    // final id as well as the client's model.
    void ExpectTheNamePrompt() {
        WaitFor("PanelChangeName");
        EXPECT_FALSE(IsOpen("PanelGuide") || IsOpen("PanelVillage2"));
        Type("PanelChangeName/input", "Aldric");
        Click("PanelChangeName/btnSure");
        WaitUntilGone("PanelChangeName");
        EXPECT_TRUE(CanReach("PanelMain/btnSignIn") && CanReach("PanelVillage1/btnShop"));
        EXPECT_EQ(Stored<guide::GuideData>().curguideid(), kTutorialFinished);
    }

    // Interrupts each step once, and plays on from wherever the tutorial is taken up.
    void PlayWithInterruptions(int last, const std::function<void()>& interrupt) {
        // insert().second is true only on the first visit. A step met for the first time is
        // interrupted; when the tutorial is taken up at that step, or at an earlier one already
        // seen, the step is finished instead. So each step is interrupted at most once and the
        // loop can advance.
        std::set<int> interrupted;
        while (step() != last) {
            const bool isNew = interrupted.insert(step()).second;
            WaitForTheGuide();
            isNew ? interrupt() : FinishStep();
        }
    }
};

struct Device {
    const char* name;
    bool mobile;
    Vec2 window;
};

// GoogleTest prints parameters through this function, and PrintToStringParamName makes the test's
// name from the result. Device names must therefore be unique and hold only letters, digits and
// underscores.
void PrintTo(const Device& device, std::ostream* out) { *out << device.name; }

class TutorialOn : public Tutorial, public testing::WithParamInterface<Device> {};

TEST_P(TutorialOn, ANewcomerIsLedFromTheWelcomeToTheNamePrompt) {
    options.mobile = GetParam().mobile;
    Scene::inst().SetScreenSize(GetParam().window);
    Arrive();
    // As a set it counts a step once, even if the guide speaks at it more than once.
    std::set<int> shown;
    PlayUntil(kTutorialFinished, [&] {
        shown.insert(step());
        ExpectATidyScreen();
    });
    ExpectTheNamePrompt();

    // One step is only there to be resumed at.
    EXPECT_EQ(std::ssize(shown), TutorialConfig::Count() - 1);
    // The sent messages show that the newcomer really chose and upgraded a card on the way, and
    // was not just moved past those steps.
    EXPECT_TRUE(seen.sent.Has<adventure::C2SAdventureChooseCard>());
    EXPECT_TRUE(seen.sent.Has<adventure::C2SAdventureUpgradeCard>());
    EXPECT_TRUE(ReportedToBoth("act_tutorial_end"));
}

// The two windows are a narrow 4:3 and a wide 21:9, the shapes in which speech, hole and skip
// button are most likely to collide.
INSTANTIATE_TEST_SUITE_P(, TutorialOn,
                         testing::Values(Device{"desktop", false, {1024, 768}}, Device{"mobile", true, {2520, 1080}}),
                         testing::PrintToStringParamName());

TEST_F(Tutorial, AGameClosedAtAnyStepGoesOnToTheEnd) {
    Arrive();
    PlayWithInterruptions(kTutorialFinished, [&] {
        Quit();
        Arrive();
    });
    ExpectTheNamePrompt();
}

TEST_F(Tutorial, AMoveThatIsLostWithTheConnectionIsAskedForAgain) {
    Arrive();
    // Interruptions stop at Homecoming, and the steps from there to OpenHeroes are played normally
    // to show that the game still works after them.
    PlayWithInterruptions(GuideStep::Homecoming, [&] {
        // The order loses the move: the paused server cannot answer it, and the connection is cut
        // before the server runs again.
        PauseServer();
        DoAsShown();
        CutConnection();
        ResumeServer();
        // The client needs a frame to notice the cut. Without it the wait below could end at once,
        // before PanelReconnect has opened.
        Step();
        WaitUntilGone("PanelReconnect");
        // The client reconnects only a few times, and then signs in anew.
        if (IsOpen("PanelLogin")) Arrive();
        log.Take("net error");
    });
    PlayUntil(GuideStep::OpenHeroes);
}

TEST_F(Tutorial, SkippingBeforeTheRunLeadsStraightToTheVillageTour) {
    Arrive();
    PlayUntil(kHeroPick);
    Click("skipBtn");
    // No wait is needed here: the click itself moves the guide on and closes what the step had
    // open.
    EXPECT_EQ(step(), GuideStep::Homecoming);
    EXPECT_FALSE(IsShown("skipBtn") || IsOpen("PanelHeroInfo") || IsOpen("PanelAdventure"));
    PlayUntil(kTutorialFinished);
    ExpectTheNamePrompt();

    // The skipped run must not leave its mark on later ones, so the first adventure after the
    // tutorial has to be an ordinary one.
    Click("PanelMain/btnAdventure");
    Click("PanelAdventure/btnGo");
    Click("PanelHeroInfo/btnGo");
    WaitForState("Adventure");
    EXPECT_FALSE(ModelAdventure::inst().adventureInfo->isguide());
}

TEST_F(Tutorial, SkippingInABattleFreesTheHandAndTheTourWaitsForTheHub) {
    Arrive();
    PlayUntil(kFirstDrag);
    // PlayUntil returns as soon as the id is reached, which is before the guide has spoken, so the
    // overlay has to be awaited separately.
    WaitForTheGuide();
    Click("skipBtn");
    Duelist duelist(*this);
    duelist.PlayHandCard(2);
    EXPECT_TRUE(seen.sent.Has<battle::C2SUseCard>());
    ASSERT_TRUE(duelist.PlayToTheEnd());
    Click("PanelBattle/btnWin");
    Click("PanelUpgradeAward/btnPickUp");
    // After a restart in the middle of the adventure the tour is still due, but it must not cover
    // the adventure's own cells.
    Restart();
    EXPECT_EQ(step(), GuideStep::Homecoming);
    EXPECT_TRUE(CanReach("PanelAdventureMain/cellList/toggle"));
}

TEST_F(Tutorial, APopupThatIsOpenWhenTheBattleEndsCanBeClosed) {
    Arrive();
    PlayUntil(kFirstVictory);
    Click("PanelBattle/btnDeck");
    Step();
    EXPECT_FALSE(IsShown("PanelGuide/skipBtn")) << "the guide is silent, and its place is on the dialog";
    Click("PanelCardList/btnClose");
    Step();
    EXPECT_TRUE(IsShown("PanelGuide/skipBtn"));
    // The dialog is opened again and the battle is then finished on the server's side, so the
    // guide starts to speak over an open popup. Its close button has to work before the step can
    // be finished.
    Click("PanelBattle/btnDeck");
    Arrange([](Server::Session& session) { Server::AutoPlayBattle(session); });
    WaitFor("PanelGuide/speech");
    Click("PanelCardList/btnClose");
    FinishStep();
}

TEST_F(Tutorial, OnlyTheShownCardCanBePlayedAndAClumsyDragCanBeTriedAgain) {
    Arrive();
    PlayUntil(kFirstDrag);
    WaitForTheGuide();
    const Vec2 field = Scene::inst().screenSize() * 0.5f, first = CenterOf(*Hole());
    // Three wrong moves follow: dragging a card the guide does not show, only clicking the right
    // one, and dropping it beside the field. None may play a card or open its details.
    DragAt(CenterOf(*Duelist::self().handViews()[1]), field);
    ClickAt(first);
    // Let go over the mask, and not over the field.
    DragAt(first, first + Vec2(400, -60));
    // The pause gives a wrongly accepted move time to show itself before the checks that nothing
    // happened.
    Wait(1);
    EXPECT_EQ(step(), kFirstDrag);
    EXPECT_FALSE(seen.sent.Has<battle::C2SUseCard>() || IsOpen("PanelCardInfo"));
    DragAt(first, field);
    EXPECT_EQ(step(), kSecondDrag);
}

}  // namespace
