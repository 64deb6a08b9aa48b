/*
 * Takes bounties through a session as a player would: accept a kind, begin its bounties by index,
 * win or give up, and let days pass. The helpers of the fixture send the requests and judge them
 * by their answers, where an empty answer means a refusal. The state of the board carries over
 * from step to step, so the order within a test matters.
 */
#include "protocol/mainTask.pb.h"
#include "protocol/task.pb.h"
#include "server/adventure/Runs.h"
#include "tests/server/adventure/RunTest.h"

namespace {

using namespace Server;

class Bounties : public RunTest {
protected:
    // True only when the server answers with a new board.
    bool Accept(int kind) {
        return Send<task::C2SAcceptTask>(Format("taskId: {0}", kind)).Has<task::S2CUpdateTaskAdventure>();
    }
    Answers Begin(int index) { return Send<task::C2SBeginTask>(Format("index: {0}", index)); }
    // The answers of Begin are dropped; what is returned comes from the battles, where the pay is
    // announced.
    Answers Win(int index) {
        Begin(index);
        return PlayOn(Battles::Won);
    }
    task::TaskData Board() { return Read<task::TaskData>(); }
};

TEST_F(Bounties, WinsPayOnceAndUnlockTheNextKind) {
    SetBalance(Currency::Diamond, 0);
    EXPECT_FALSE(Accept(2));
    ASSERT_TRUE(Accept(1));
    EXPECT_FALSE(Accept(1));
    for (int index = 0; index < 3; ++index) {
        const Answers answers = Win(index);
        EXPECT_EQ(answers.Last<task::S2CTaskReward>().index(), index);
        EXPECT_EQ(answers.Last<task::S2CUpdateTask>().count(), index + 1);
        // A bounty that is won cannot be begun again, so it cannot pay twice.
        EXPECT_TRUE(Begin(index).empty());
    }
    // The balance was set to 0 at the start, so 45 is exactly the sum of the three rewards.
    EXPECT_EQ(Info().diamond(), 10 + 15 + 20);
    EXPECT_EQ(Reconnect().Last<mainTask::S2CUpdateMainTaskData>().data().curmaintask().state(), 1) << "its kills count";

    // The finished board stays until the day changes, and only then can the next kind be accepted.
    EXPECT_TRUE(PassTime(kDay).Last<task::S2CUpdateTaskAdventure>().taskadventures().empty());
    EXPECT_TRUE(Accept(2));
}

TEST_F(Bounties, APayIsDiamondsOnTheDesktopAndOnPhones) {
    for (const bool mobile : {false, true}) {
        options.mobile = mobile;
        // The option is set before the restart, so that the new session starts with it.
        Restart();
        SetBalance(Currency::Diamond, 0);
        SetBalance(Currency::Gold, 0);
        Accept(1);
        // Raises the win directly, so no battle can add to the balances.
        Arrange([](Session& session) { session.Raise(BountyWon{{.tag = 0}}); });
        const int pay = Board().taskadventures(0).reward().diamond();
        EXPECT_EQ(std::pair(Info().gold(), Info().diamond()), std::pair(0, pay)) << (mobile ? "phone" : "desktop");
        // Clears the board, so that Accept works again in the second round.
        PassTime(kDay);
    }
}

TEST_F(Bounties, OneMayBeGivenUpEachDay) {
    // The second attempt is refused and leaves its board standing; the new day clears it and
    // allows giving up again.
    for (const bool allowed : {true, false}) {
        ASSERT_TRUE(Accept(1));
        EXPECT_EQ(Send<task::C2SGiveUpTask>().Has<task::S2CGiveUpTask>(), allowed);
    }
    PassTime(kDay);
    ASSERT_TRUE(Accept(1));
    EXPECT_TRUE(Send<task::C2SGiveUpTask>().Has<task::S2CGiveUpTask>());
}

TEST_F(Bounties, AHuntKeepsItsBoardOverMidnight) {
    ASSERT_TRUE(Accept(1));
    // The board has the indexes 0 to 2, so 3 is just past its end.
    EXPECT_TRUE(Begin(3).empty());
    EXPECT_TRUE(Begin(1).Has<adventure::S2CEnterAdventure>());
    EXPECT_TRUE(Begin(0).empty());
    EXPECT_TRUE(Send<task::C2SGiveUpTask>().empty());
    PassTime(kDay);
    // The running hunt keeps all three bounties, although a day has passed.
    EXPECT_EQ(Board().taskadventures_size(), 3);

    Send<adventure::C2SGiveUpAdventure>();
    // Giving up the adventure does not count as a win, and with no hunt running the next day
    // clears the board.
    EXPECT_FALSE(Board().taskadventures(1).isfinish());
    PassTime(kDay);
    EXPECT_EQ(Board().taskadventures_size(), 0);
}

}  // namespace
