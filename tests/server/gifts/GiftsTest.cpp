/*
 * Checks the rewards that a player collects: gifts, codes, daily sign-in, month cards and mail.
 * Claim and Redeem send the client's request and reduce the answer to a result, and PassTime moves
 * the clock to where a reward falls due. Most tests empty a balance first, so that the final sum
 * shows exactly what was paid, and repeat requests to show that nothing is paid twice.
 */
#include "game/tables/HeroConfig.h"
#include "game/tables/Text.h"
#include "protocol/exchange.pb.h"
#include "protocol/mail.pb.h"
#include "server/mail/Mail.h"
#include "tests/support/NextMonth.h"
#include "tests/support/ServerTest.h"

namespace {

using namespace Server;

class Gifts : public ServerTest {
protected:
    bool Claim(int id, int factor = 1) {
        Send<player::C2SGetGiftRewards>(Format("id: {0} double: {1}", id, factor));
        return !WasRefused();
    }
    // Returns 0 when the code pays, 1 when it is not known and 2 when the player has used it
    // before.
    int Redeem(const std::string& code) {
        return Send<player::C2SGetGiftWithCode>("code: '" + code + "'").Last<player::S2CUpdateGiftWithCode>().code();
    }
    bool Owns(int heroId) { return FindById(Info().heroes(), heroId) != nullptr; }
};

TEST_F(Gifts, AnOnlineGiftRipensPaysOnceAndComesBackTheNextDay) {
    SetBalance(Currency::Gold, 0);
    EXPECT_FALSE(Claim(11));
    PassTime(2 * kMinute);
    EXPECT_TRUE(Claim(11, 2));
    EXPECT_FALSE(Claim(11, 2));
    EXPECT_TRUE(Claim(1));
    // Gift 11 pays 100, doubled, and gift 1 pays 500, which makes 700.
    EXPECT_EQ(Info().gold(), 2 * 100 + 500);

    const auto records = PassTime(kDay).Last<player::S2CPlayerInfo>().info().giftinfos();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].id(), 1) << "only the online gifts are renewed";
    // A factor of 50 is not cut down to 2 but pays the plain 100: 700 + 100 = 800.
    EXPECT_TRUE(Claim(11, 50));
    EXPECT_EQ(Info().gold(), 800) << "no advert is worth more than double";
}

TEST_F(Gifts, TheSeventhDayBringsItsHeroAndNoOtherGiftDoes) {
    SetBalance(Currency::Gold, 0);
    // Gift 1 must ignore both extras: it pays its plain 500 and does not hand over the hero named
    // in the request.
    Send<player::C2SGetGiftRewards>("id: 1 heroId: 112 double: 2");
    EXPECT_EQ(Info().gold(), 500);
    // Each round tries the next day's gift a day too early. After six rounds it is the seventh
    // day.
    for (int day = 1; day < 7; ++day) {
        EXPECT_FALSE(Claim(day + 1));
        EXPECT_FALSE(Owns(112));
        PassTime(kDay);
    }
    EXPECT_TRUE(Claim(7));
    EXPECT_TRUE(Owns(112));
}

TEST_F(Gifts, ThePatronsCodeStartsTheThreeFirstPurchaseDays) {
    // The player already has the hero that gift 8 brings, so the gift has to pay its substitute.
    Arrange([](Session& session) { GrantHero(session, 110); });
    EXPECT_FALSE(Claim(8));
    EXPECT_EQ(Redeem("patron"), 1);
    // Codes are matched by case, so the lower-case try neither worked nor used the code up.
    EXPECT_EQ(Redeem("PATRON"), 0);
    EXPECT_EQ(Redeem("PATRON"), 2);
    // The other request that takes codes shares the record of used ones.
    EXPECT_EQ(Send<dungeon::C2SExchangeRequest>("code: 'PATRON'").Last<dungeon::S2CExchangeRequest>().result(), 2);
    EXPECT_EQ(Info().monthcards_size(), 2);

    EXPECT_TRUE(Claim(8));
    ASSERT_EQ(Info().items_size(), 2) << "materials stand in for a hero that the player has";
    EXPECT_EQ(Info().items(0).itemid(), HeroConfig::GetItem(110)->dmgneed);
    for (const int gift : {9, 10}) {
        EXPECT_FALSE(Claim(gift));
        PassTime(kDay);
        EXPECT_TRUE(Claim(gift));
    }
}

TEST_F(Gifts, SignInPaysOnceADayAndStartsOverEachMonth) {
    SignIn();
    // Starts at the turn of a month, so that the five days below cannot run into the next one.
    PassTime(TimeToNextMonth(now));
    SetBalance(Currency::Gold, 0);
    SetBalance(Currency::Diamond, 0);
    for (int day = 1; day <= 5; ++day) {
        EXPECT_EQ(Send<player::C2SSignIn>("double: 2").Last<player::S2CUpdateSignInInfo>().info().days(), day);
        EXPECT_TRUE(Send<player::C2SSignIn>("double: 1").empty());
        PassTime(kDay);
    }
    // Of the five days four pay 200 gold and one pays 20 diamonds, each doubled.
    EXPECT_EQ(Info().gold(), 4 * 2 * 200);
    EXPECT_EQ(Info().diamond(), 2 * 20);

    PassTime(TimeToNextMonth(now));
    EXPECT_EQ(Send<player::C2SSignIn>().Last<player::S2CUpdateSignInInfo>().info().days(), 1);
}

TEST_F(Gifts, TheTrialCardPaysOnSevenDays) {
    SetBalance(Currency::Diamond, 0);
    for (int day = 0; day < 9; ++day) {
        for (const char* request : {"id: 1", "id: 1", "id: 2"}) Send<player::C2SReceiveMonthCard>(request);
        PassTime(kDay);
    }
    // Nine days with three requests each still bring seven payments, so neither the repeated
    // request, nor card 2, nor the days after the seventh pay.
    EXPECT_EQ(Info().diamond(), 7 * 20);
}

TEST_F(Gifts, MailPaysOnceAndOnlyCollectedMailIsDeleted) {
    EXPECT_EQ(SignIn().Last<mail::S2CSendMail>().mails(0).title(), "Welcome to Velmora");
    SetBalance(Currency::Gold, 0);
    EXPECT_TRUE(Send<mail::C2SMailReceiveAll>().Has<mail::S2CMailReceiveAll>());
    Send<mail::C2SMailReceiveAll>();
    EXPECT_EQ(Info().gold(), 300);

    // This letter has no attachment and was never collected, so deleting takes the welcome letter
    // and leaves this one.
    Arrange([](Session& session) { PostMail(session, {Text::Claimed, Text::SignInDay, {}, {"3"}}); });
    Send<mail::C2SMailDeleteAll>();
    const auto mails = Restart().Last<mail::S2CSendMail>().mails();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0].content(), "Day 3");
}

TEST_F(Gifts, AFullMailboxLosesNoAttachment) {
    SetBalance(Currency::MercenaryCoin, 0);
    const auto mails = Arrange([](Session& session) {
        for (int i = 0; i < 60; ++i)
            PostMail(session, {Text::Claimed, Text::Claimed, {MakeStack(Currency::MercenaryCoin, 1)}});
    });
    // The mailbox holds fewer letters than were posted, yet all 60 coins must reach the player.
    EXPECT_LT(mails.Last<mail::S2CSendMail>().mails_size(), 60);
    Send<mail::C2SMailReceiveAll>();
    EXPECT_EQ(Info().employeecoin(), 60);
}

}  // namespace
