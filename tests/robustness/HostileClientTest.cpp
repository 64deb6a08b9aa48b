/*
 * Forged client requests go to a signed-in server session, and the player's holdings are checked
 * after each one. Answers, except those to a repeated claim, are fed back into the forger, so
 * later requests can build on what the server has said. A request named in kClaims is sent again
 * at once and must leave the holdings unchanged. The run ends by comparing the holdings across a
 * restart.
 */
#include "tests/robustness/MessageForger.h"
#include "tests/support/ServerTest.h"

namespace {

constexpr int kRequests = 4000;
constexpr int kHalfADay = 12 * 3600;

// Asked twice in a row, each of these means the same prize.
const std::set<std::string> kClaims = {"C2SGetAchievementRewards",
                                       "C2SReceiveDungeonDaily",
                                       "C2SReceiveDungeonMonth",
                                       "C2SReceiveLadderDaily",
                                       "C2SReceiveLadderMonth",
                                       "C2SReceiveGold",
                                       "C2SSignIn",
                                       "C2SGetGiftRewards",
                                       "C2SGetGiftWithCode",
                                       "C2SReceiveMonthCard",
                                       "C2SExchangeRequest",
                                       "C2SMailReceiveAll",
                                       "C2SReceiveMiner",
                                       "C2SGetMainTaskRewards"};

// Every count of something owned.
std::vector<int64_t> Holdings(const player::PlayerInfo& info) {
    // Callers compare whole vectors, so an added, missing or reordered stack counts as a
    // difference too.
    std::vector<int64_t> counts{info.gold(), info.diamond(), info.employeecoin(), info.runestones_size()};
    for (const auto& stack : info.items()) counts.push_back(stack.itemcount());
    for (const auto& box : info.boxes()) counts.push_back(box.count());
    return counts;
}

class HostileClient : public ServerTest, public testing::WithParamInterface<unsigned> {
protected:
    void Learn(const Answers& answers) {
        for (const auto& answer : answers.messages) forger.Learn(*answer);
    }

    MessageForger forger{GetParam(), "C2S", {"C2SLogin", "C2SReconnect"}};
};

TEST_P(HostileClient, GetsNoNegativeBalanceAndNoPrizeTwice) {
    Learn(SignIn());
    int served = 0;
    for (int turn = 0; turn < kRequests && !HasFailure(); ++turn) {
        if (turn % 1000 == 0) SetBalance(Server::Currency::Gold, 20000);
        if (turn % 1000 == 0) SetBalance(Server::Currency::Diamond, 2000);
        // Falls on turns 249, 499 and so on up to 3999: 16 half days, or eight days in all.
        if (turn % 250 == 249) Learn(PassTime(kHalfADay));

        const auto request = forger.Forge();
        SCOPED_TRACE(request->GetTypeName() + " " + request->ShortDebugString());
        Learn(Send(*request));
        // Counted before the repeat below, which therefore never adds to it.
        served += !WasRefused();
        const std::vector<int64_t> holdings = Holdings(Info());
        EXPECT_THAT(holdings, testing::Each(testing::Ge(0)));
        EXPECT_THAT(log.Errors(), testing::IsEmpty());
        // A refused claim is repeated as well, and must still change nothing.
        if (!kClaims.contains(request->GetDescriptor()->name())) continue;
        Send(*request);
        EXPECT_EQ(Holdings(Info()), holdings);
    }
    // More than 400 of the 4000 must be served; a loop cut short by a failure can miss this too.
    EXPECT_GT(served, kRequests / 10) << "the requests were too wild to try the rules";

    const auto before = Holdings(Info());
    Restart();
    EXPECT_EQ(Holdings(Info()), before);
}

INSTANTIATE_TEST_SUITE_P(Seed, HostileClient, testing::Values(1, 2, 3));

}  // namespace
