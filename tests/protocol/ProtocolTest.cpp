/*
 * Pins down what goes over the wire: the bytes of single messages, the frames around them, the
 * numeric ids, and what is refused. Examples are written as protobuf text and as hexadecimal, and
 * the helpers turn these into messages and byte strings. A frame is a two-byte length, a two-byte
 * id and the body, low byte first. Decode is given what follows the length. The id tables must
 * agree with the server's, so a failure here means that the two sides no longer understand each
 * other.
 */
#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>

#include <sstream>

#include "protocol/Frame.h"
#include "protocol/MakeMessage.h"
#include "protocol/login.pb.h"
#include "protocol/player.pb.h"
#include "protocol/rank.pb.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Bytes(const std::string& hex) {
    std::string bytes;
    std::istringstream words(hex);
    // Reads words as hexadecimal numbers, however many spaces lie between them, so "08 FF" gives
    // two bytes and an empty text none.
    for (int byte = 0; words >> std::hex >> byte;) bytes += static_cast<char>(byte);
    return bytes;
}

std::unique_ptr<Message> Make(const std::string& type, const std::string& fields) {
    const MessageType descriptor = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(type);
    // The pool knows only the generated types linked into the program; any other name ends here
    // rather than in a null descriptor below.
    if (!descriptor) throw std::invalid_argument("no message " + type);
    std::unique_ptr<Message> message(
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
    // A mistake in the text fails the test but doesn't stop it; the message is returned with
    // whatever was read.
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(fields, message.get())) << fields;
    return message;
}

// One message in the forms that must agree. The frame test uses bytes for the whole frame and
// leaves alsoRead empty.
struct Example {
    std::string type, fields;
    std::string bytes;     // in hexadecimal
    std::string alsoRead;  // another encoding of the same message
};

TEST(Protocol, MessagesHaveTheBytesThatTheServerSpeaks) {
    // Numbers go in groups of seven bits, lowest first: 300 is AC 02, that is 44 + 2 * 128. A
    // negative errorCode is widened to 64 bits and so takes ten bytes. An empty submessage that is
    // set still writes its tag and a length of 0, as in "12 00". Repeated numbers are written
    // packed, one tag and length for all of them, and the second encoding gives them a tag each.
    const Example examples[] = {
        {"login.S2CLogin", "", ""},
        {"login.S2CLogin", "errorCode: 1", "08 01", "08 05 08 01"},
        {"login.S2CLogin", "errorCode: -1", "08 FF FF FF FF FF FF FF FF FF 01"},
        {"rank.S2CRequestRank", "self {}", "12 00"},
        {"player.PlayerInfo", "firstCharge: [1, 2]", "82 01 02 01 02", "80 01 01 80 01 02"},
        {"player.PlayerInfo",
         "monthCards {} signInInfo {} loginInfo {} giftInfos {} firstChargeTime: 1 generalGoods {}",
         "8A 01 00 92 01 00 9A 01 00 A2 01 00 A8 01 01 B2 01 00"},
        {"player.S2CPlayerInfo", "info {}", "0A 00"},
        {"player.C2SUpgradeHero", "heroId: 101 dmgOrHealth: true", "08 65 10 01"},
        {"player.C2SRuneStoneCompound", "guids: [7, 300]", "12 03 07 AC 02", "10 07 10 AC 02"},
        {"player.C2SReceiveGold", "double: 2", "08 02"},
        {"player.C2SGetGiftRewards", "id: 5 double: 1", "08 05 18 01"},
        {"task.S2CGiveUpTask", "giveUpTime: 4294967296", "08 80 80 80 80 10"},
        {"achievement.AchievementData", "achievements {} IsFinish: true", "0A 00 10 01"},
        {"collection.CollectionData", "cardIds: [1001, 1002]", "12 04 E9 07 EA 07", "10 E9 07 10 EA 07"},
        {"battle.BattlePlayer", "deckCards { guid: 3 } dmgAdd: 0.25", "2A 02 28 03 B5 01 00 00 80 3E"},
        {"adventure.UpgradeChoice", "Cards: [5, 300]", "0A 03 05 AC 02", "08 05 08 AC 02"},
        {"adventure.AdventureInfo", "maxOfferingTimes: 5 isPause: true advLogInfo {}", "80 01 05 C8 01 01 D2 01 00"},
        {"adventure.S2CAdventureWin", "score: 150 monsters: [5, 300]", "08 96 01 12 03 05 AC 02",
         "08 96 01 10 05 10 AC 02"},
        {"heroGround.GroundHero", "endTime: 1 handCards {} equips {}", "30 01 3A 00 42 00"},
        {"dungeon.DungeonData", "monsterIds: 1 diamondRewards {} expRewards {} bagCards {}",
         "32 01 01 4A 00 52 00 5A 00"},
        {"ladder.LadderData", "exchangedIds: [1, 2, 300]", "22 04 01 02 AC 02", "20 01 20 02 20 AC 02"},
        {"ladder.LadderData", "dailyReward {} monthReward {}", "32 00 3A 00"},
        {"ladder.C2SChallengeLadder", "heroIndex: 2 enemyIndex: 1", "08 02 10 01"},
    };
    for (const Example& example : examples) {
        SCOPED_TRACE(example.type + " " + example.fields);
        const auto message = Make(example.type, example.fields);
        EXPECT_EQ(message->SerializeAsString(), Bytes(example.bytes));
        if (example.alsoRead.empty()) continue;
        // Parsing replaces the old content. A single field that occurs twice keeps its last value,
        // so "08 05 08 01" reads as 1. Writing the message again must give the usual bytes,
        // whichever form was read.
        ASSERT_TRUE(message->ParseFromString(Bytes(example.alsoRead)));
        EXPECT_EQ(message->SerializeAsString(), Bytes(example.bytes));
    }
}

TEST(Protocol, FramesCarryLengthIdAndBody) {
    // The length counts the id and the body but not itself. The login frame has 2 + 6 = 8, then
    // the id 0x60, which is 96. A guid of 0 is the default and isn't written, so that frame ends
    // after its id.
    const Example examples[] = {
        {"login.C2SLogin", "token: 't' account: 'a'", "08 00 60 00 0A 01 74 12 01 61"},
        {"battle.C2SBattleEndTurn", "", "02 00 22 00"},
        {"battle.C2SBattleSuicide", "", "02 00 23 00"},
        {"battle.C2SUseCard", "guid: 5", "04 00 24 00 08 05"},
        {"battle.C2SUseEquip", "guid: 12", "04 00 25 00 08 0C"},
        {"battle.C2SBattleSelectCards", "cardId: 100238", "06 00 26 00 08 8E 8F 06"},
        {"battle.C2SUseBattleSkill", "skillId: 1040", "05 00 27 00 08 90 08"},
        {"battle.C2SBattleChooseCard", "guid: 0", "02 00 28 00"},
        {"battle.C2SUseBattleRune", "runeId: 300", "05 00 29 00 08 AC 02"},
        {"adventure.C2SGiveUpAdventure", "", "02 00 13 00"},
        {"adventure.C2SUseAbility", "", "02 00 1A 00"},
        {"adventure.C2SAdventureResume", "isResume: true", "04 00 1C 00 08 01"},
        {"adventure.C2SDoOption", "guid: 7 optionIndex: 2", "06 00 12 00 08 07 10 02"},
        {"heroGround.C2SSaveGroundHero", "isSave: true", "04 00 4F 00 08 01"},
        {"heroGround.C2SExpandHeroGround", "", "02 00 50 00"},
        {"heroGround.C2SDeleteHeroGround", "index: 2", "04 00 51 00 08 02"},
    };
    for (const Example& example : examples) {
        SCOPED_TRACE(example.type);
        const auto message = Make(example.type, example.fields);
        const std::string frame = Bytes(example.bytes);
        EXPECT_EQ(Frame::Encode(*message), frame);
        // Decode begins at the id, so the head with the length is cut off first.
        EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(
            *Frame::Decode(frame.substr(FrameSplitter::HEAD_LENGTH)).message, *message));
    }
}

// The ids follow from the order of the schemas, so moving or adding a message would silently renumber them.
TEST(Protocol, IdsAreTheServers) {
    std::istringstream names(R"(
        S2CUpdateAchievementData S2CUpdateAchievementList C2SGetAchievementRewards S2CAdventureLevel S2CAdventureInfo
        S2CEnterAdventure S2CAdventure S2CDoOption S2CAdventureFail S2CAdventureWin S2CUpdateAdventureInfo
        S2CAdventureOffering S2CAdventureDrop S2CResetCells S2CAdventureResume S2CWinBattleCell S2CPauseAdventure
        C2SEnterAdventure C2SDoOption C2SGiveUpAdventure C2SPauseAdventure C2SAdventureChooseCard
        C2SAdventureUpgradeCard C2SAdventureDeleteCard C2SAdventureUpgradeAward C2SAdventureOffering C2SUseAbility
        C2SEquipCard C2SAdventureResume S2CEnterBattle S2CBattleInfo S2CBattleEvent S2CBattleResult C2SBattleTest
        C2SBattleEndTurn C2SBattleSuicide C2SUseCard C2SUseEquip C2SBattleSelectCards C2SUseBattleSkill
        C2SBattleChooseCard C2SUseBattleRune S2CCollectionData S2CCollectionAddMonster S2CCollectionAddCard
        S2CCollectionAddUnlockCard C2SCollectionUnlockCard S2CDungeonData S2CDungeonBattleResult S2CDungeonRank
        C2SBeginDungeonBattle C2SExchangeExpReward C2SExchangeDiamondReward C2SDungeonRank C2SReceiveDungeonDaily
        C2SReceiveDungeonMonth C2SDungeonBuyChallengeTimes S2CExchangeRequest C2SExchangeRequest C2SGMOneKey
        C2SGMUnlockAllAdventure C2SAddAllRuneStones C2SAddAdventureExp C2SAddAdventureHp C2SAddAdventureMp
        C2SGMBattleEnd C2SGMAdventureWin C2SGMDungeonOneKey C2SGMClearLadderCooldown C2SGMLadderOneKey
        C2SGMAddEquipCount C2SGMAddItemCount C2SGMRefreshCell C2SGMAddBuildingGoldTime C2SGMBuyMonthCard
        C2SAddAdventureCoin S2CGuideData C2SSaveGuide S2CUpdateHeroGroundInfo C2SSaveGroundHero C2SExpandHeroGround
        C2SDeleteHeroGround S2CGetItem S2CRequestLadderRank S2CLadderData S2CLadderRank C2SRequestLadderRank
        C2SChallengeLadder C2SLadderRefreshEnemy C2SLadderRank C2SLadderExchange C2SReceiveLadderDaily
        C2SReceiveLadderMonth S2CLogin S2CReconnect S2CKickClient C2SLogin C2SReconnect S2CSendMail S2CMailReceiveAll
        S2CMailDeleteAll C2SMailReceiveAll C2SMailDeleteAll S2CUpdateMainTaskData C2SGetMainTaskRewards
        S2CUpdateMinerData S2CReceiveMiner C2SSetMinerSlot C2SReceiveMiner S2CMissionData S2CUpdateMissions
        S2CUpdateMission S2CMissionFinish S2CUpdateHeroMission S2CPlayerInfo S2CUpdateFirstCharge S2CUpdatePlayerCoin
        S2CUpdateBuilding S2CUpdateHero S2CUpdateRuneStone S2CUpdateRuneStones S2CRemoveRuneStone S2CRuneStoneCompound
        S2CUpdateEmployee S2CUpdateItem S2CUpdateBox S2COpenRuneBox S2CBuyRuneBox S2CChangeName S2CGiftCenter
        S2CChargeSuccess S2CUpdateMonthCard S2CUpdateSignInInfo S2CUpdateGiftInfo S2CUpdateGeneralGoods
        S2CUpdateGiftWithCode C2SUnlockBuilding C2SUpgradeBuilding C2SUnlockHero C2SRuneStoneCompound
        C2SEquipRuneStone C2SUnlockEmployee C2SEquipEmployee C2SUpgradeEmployee C2SUpgradeHero C2SOpenRuneBox
        C2SOpenAllRuneBox C2SBuyRuneBox C2SHeartbeat C2SChangeName C2SReceiveGift C2SReceiveGold C2SBuyGold
        C2SReceiveMonthCard C2SSignIn C2SRuneCompoundOnekey C2SGetGiftRewards C2SGetGiftWithCode S2CRequestRank
        C2SRequestRank S2CShopData C2SBuyShopItem C2SBuyShopDaily C2SBuyShopResume S2CServerTime S2CUpdateTaskData
        S2CUpdateTaskAdventure S2CTaskReward S2CGiveUpTask S2CUpdateTask C2SAcceptTask C2SBeginTask C2SGiveUpTask)");
    // The position in the list is the expected id, starting from 0.
    uint16_t id = 0;
    for (std::string name; names >> name; ++id) {
        // Stops at the first difference, since one message too many or too few shifts all the ids
        // after it.
        ASSERT_EQ(ProtoId::GetProtoType(id)->name(), name) << id;
        // The way back must give the same number, so both lookups are checked for each name.
        ASSERT_EQ(ProtoId::GetProtoId(ProtoId::GetProtoType(id)), id);
    }
    EXPECT_EQ(id, ProtoId::count());
    // The list runs from 0 to 172, so 173 is the first number without a message.
    EXPECT_THAT([] { ProtoId::GetProtoType(173); }, ThrowsMessage<std::exception>(HasSubstr("找不到协议id 173")));
    // PlayerInfo is only a part of other messages and has no id of its own.
    EXPECT_THAT([] { ProtoId::GetProtoId(player::PlayerInfo::descriptor()); },
                ThrowsMessage<std::exception>(HasSubstr("找不到协议类型 PlayerInfo")));
}

TEST(Protocol, OneBadNameDoesNotCostTheLeaderboardNorWritesAnErrorLine) {
    // A stray byte in the first name, a sequence cut short in the second, and a field that nobody knows.
    testing::internal::CaptureStderr();
    const Frame frame =
        Frame::Decode(Bytes("9E 00  0A 07 0A 03 41 FF 42 18 09  0A 05 0A 03 43 E4 B8  12 02 10 03  48 01"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const auto& board = dynamic_cast<const rank::S2CRequestRank&>(*frame.message);
    ASSERT_EQ(board.top10_size(), 2);
    EXPECT_EQ(board.top10(0).name(), "A\uFFFDB");
    EXPECT_EQ(board.top10(0).score(), 9);
    // The two bytes of the unfinished character become a single replacement here.
    EXPECT_EQ(board.top10(1).name(), "C\uFFFD");
    EXPECT_EQ(board.self().rank(), 3);
    // The unknown field is kept with the message and does not make the decoding fail.
    EXPECT_EQ(board.GetReflection()->GetUnknownFields(board).field_count(), 1);
}

TEST(Protocol, CorruptBodiesAreRefused) {
    // In order: no id, half an id, the unused id 173, a tag without its value, a length of 5 with
    // one byte left, field number 0, a wire type that doesn't exist, a string longer than the
    // entry around it, and a bad byte followed by a tag without its value. The last one makes sure
    // that mending text doesn't hide a body cut short.
    for (const char* body : {"", "5D", "AD 00", "5D 00 08", "5D 00 12 05 41", "5D 00 00 00", "5D 00 0F",
                             "9E 00 0A 02 0A 05", "5D 00 12 01 FF 08"})
        EXPECT_ANY_THROW(Frame::Decode(Bytes(body))) << body;
}

TEST(Protocol, AMessageTooLargeForAFrameWritesNothing) {
    // One byte for the tag and three for the length, because a length above 16383 needs a third
    // group of seven bits.
    constexpr size_t kTagAndLength = 4;
    player::C2SChangeName request;
    request.set_name(std::string(Frame::kMaxMessageSize - kTagAndLength, 'n'));
    // The largest body together with its id fills the length field completely, at 65535. The id
    // that follows starts with 95.
    EXPECT_THAT(Frame::Encode(request), testing::StartsWith(Bytes("FF FF 95")));

    // One byte more no longer fits in the length.
    request.mutable_name()->push_back('n');
    std::string bytes = "before";
    EXPECT_ANY_THROW(Frame::Append(request, bytes));
    // Append must refuse before it touches the buffer, which may already hold other frames that
    // are still to be sent.
    EXPECT_EQ(bytes, "before");
}

TEST(Protocol, MakeMessageFillsFieldsInOrderAndRefusesWrongValues) {
    // Values go to the fields in the order of the schema, and a vector fills a repeated field.
    EXPECT_EQ(MakeMessage<player::C2SRuneStoneCompound>(3, std::vector{7, 8}).ShortDebugString(),
              "guid: 3 guids: 7 guids: 8");
    EXPECT_EQ(MakeMessage<player::S2CUpdateMonthCard>(MakeMessage<player::MonthCard>(1, 2)).ShortDebugString(),
              "monthCard { id: 1 time: 2 }");
    // A number where the login message has text.
    EXPECT_ANY_THROW(MakeMessage<login::C2SLogin>(1));
    EXPECT_ANY_THROW(MakeMessage<player::C2SBuyGold>(1, 2));
    // A message of another type than the one the field holds.
    EXPECT_ANY_THROW(MakeMessage<player::S2CUpdateMonthCard>(player::BoxInfo()));
}

}  // namespace
