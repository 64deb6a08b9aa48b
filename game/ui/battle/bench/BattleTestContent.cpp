/*
 * Turns a pair of test fighters into JSON and back, one file per slot. Save goes through
 * WriteFighter and WriteCards; Load goes through ReadFighter, whose helpers fill in missing keys
 * and throw on values of the wrong kind. Load catches whatever they throw, so a caller gets either
 * a complete set-up or two blank fighters. The key names are spelled out on both sides and have to
 * stay the same.
 */
#include "game/ui/battle/bench/BattleTestContent.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/storage/Application.h"
#include "platform/storage/Files.h"

namespace {

using Json = nlohmann::ordered_json;
using PlayerInfo = BattleTestContent::PlayerInfo;

constexpr std::string_view BATTLE_TEST_INFO_PATH = "BattleTestInfo";
constexpr std::string_view BATTLE_TEST_INFO_NAME = "Info";
constexpr std::string_view BATTLE_TEST_INFO_SUFFIX = ".asset";

// Slot 3 is kept in BattleTestInfo/Info3.asset under the data folder.
std::filesystem::path FileOf(int slot) {
    return Application::dataFolder() / BATTLE_TEST_INFO_PATH /
           Format("{0}{1}{2}", BATTLE_TEST_INFO_NAME, slot, BATTLE_TEST_INFO_SUFFIX);
}

Json WriteCards(const std::vector<PlayerInfo::CardInfo>& cards) {
    // Starts as an array, so that an empty list is written as [] and not as null, which ReadList
    // would reject.
    Json list = Json::array();
    for (const auto& card : cards) list.push_back({{"cardId", card.cardId}, {"cardCount", card.cardCount}});
    return list;
}

Json WriteFighter(const PlayerInfo& fighter) {
    Json tokens = Json::array();
    for (const auto& token : fighter.tokenList)
        tokens.push_back({{"tokenId", token.tokenId}, {"tokenCount", token.tokenCount}});
    return {{"cardList", WriteCards(fighter.cardList)},
            {"tokenList", tokens},
            {"equipList", WriteCards(fighter.equipList)},
            {"playerId", fighter.playerId},
            {"isHero", fighter.isHero},
            {"hp", fighter.hp},
            {"mp", fighter.mp},
            {"level", fighter.level},
            {"isAI", fighter.isAI}};
}

// These throw for a value of the wrong kind. They refer to the values, as copying a deeply nested one would recurse.
const Json& Member(const Json& object, const char* key, const Json& fallback) {
    if (!object.is_object()) throw std::invalid_argument("an object is expected");
    const auto found = object.find(key);
    return found == object.end() ? fallback : *found;
}

// A missing key reads as 0, while 1.5, a quoted number, null or 3000000000 throws.
int ReadInt(const Json& object, const char* key) {
    static const Json zero = 0;
    const Json& value = Member(object, key, zero);
    // Read as signed, a number of 2^63 or more would wrap round into range.
    const bool fits = value.is_number_unsigned()
                          ? std::in_range<int>(value.get<uint64_t>())
                          : value.is_number_integer() && std::in_range<int>(value.get<int64_t>());
    if (!fits) throw std::invalid_argument(Format("{0} is no integer", key));
    return value.get<int>();
}

const Json::array_t& ReadList(const Json& object, const char* key) {
    // Static, because the reference that is returned may point to it after the call has ended.
    static const Json empty = Json::array();
    // get_ref throws when the value is not an array.
    return Member(object, key, empty).get_ref<const Json::array_t&>();
}

std::vector<PlayerInfo::CardInfo> ReadCards(const Json& fighter, const char* key) {
    std::vector<PlayerInfo::CardInfo> cards;
    for (const Json& card : ReadList(fighter, key))
        cards.push_back({ReadInt(card, "cardId"), ReadInt(card, "cardCount")});
    return cards;
}

PlayerInfo ReadFighter(const Json& content, const char* key) {
    // A file that lacks one of the fighters gives a blank one: empty lists, zeros and false.
    static const Json blank = Json::object();
    const Json& json = Member(content, key, blank);
    PlayerInfo fighter;
    fighter.cardList = ReadCards(json, "cardList");
    for (const Json& token : ReadList(json, "tokenList"))
        fighter.tokenList.push_back({ReadInt(token, "tokenId"), ReadInt(token, "tokenCount")});
    fighter.equipList = ReadCards(json, "equipList");
    fighter.playerId = ReadInt(json, "playerId");
    // A missing flag is false, but one that is no boolean throws, like the numbers.
    fighter.isHero = json.value("isHero", false);
    fighter.hp = ReadInt(json, "hp");
    fighter.mp = ReadInt(json, "mp");
    fighter.level = ReadInt(json, "level");
    fighter.isAI = json.value("isAI", false);
    return fighter;
}

}  // namespace

BattleTestContent BattleTestContent::Load(int slot) {
    const auto text = Files::Read(FileOf(slot));
    if (!text) return {};
    try {
        const Json json = Json::parse(*text);
        // The order must follow the struct, which declares enemy before self; swapped, the two
        // sides would trade places unnoticed. One bad value in either fighter discards both.
        return {ReadFighter(json, "enemy"), ReadFighter(json, "self")};
    } catch (const std::exception& fault) {
        Log::Error("cannot read {0}: {1}", FileOf(slot).string(), fault.what());
        return {};
    }
}

void BattleTestContent::Save(int slot) const {
    Files::WriteAtomically(FileOf(slot), Json{{"enemy", WriteFighter(enemy)}, {"self", WriteFighter(self)}}.dump());
}
