// Buying rune boxes, and what comes out of them.
#include <algorithm>
#include <array>

#include "game/tables/PackConfig.h"
#include "game/tables/RuneConfig.h"
#include "server/core/Economy.h"
#include "server/core/Events.h"
#include "server/core/Features.h"

namespace Server {
namespace {

// The order matters: the values index kRarityNames and the odds, and a larger value means a rarer
// stone.
enum Rarity { Common, Rare, Epic };
constexpr std::array kRarityNames{"N", "R", "SR"};

struct Contents {
    int boxId;
    int stones;
    std::array<int, kRarityNames.size()> odds;  // percent, by rarity
    Rarity promised;                            // the first stone is at least this rare
};

// The `desc` lines of PackConfig tell the player these figures.
constexpr std::array<Contents, 4> kContents{{
    {101, 2, {85, 14, 1}, Common},
    {102, 3, {65, 30, 5}, Rare},
    {103, 4, {35, 50, 15}, Rare},
    {104, 5, {15, 55, 30}, Epic},
}};

// Also the check on a box id sent by the client: an id outside the table ends the request here.
const Contents& ContentsOf(int boxId) {
    const auto found = std::ranges::find(kContents, boxId, &Contents::boxId);
    Require(found != kContents.end(), "no such box");
    return *found;
}

// A roll below `atLeast` is lifted to it, not rolled again. For the first stone of box 102 the 65
// percent of Common go to Rare, which makes 95 percent Rare and 5 percent Epic.
int RollRune(Random& random, const Contents& contents, Rarity atLeast) {
    const char* rarity = kRarityNames[std::max<int>(random.Weighted(contents.odds), atLeast)];
    return random.Pick(RuneConfig::Where([=](const RuneConfigItem& rune) { return rune.rarity == rarity; }))->id;
}

// Opens as many of the `wanted` boxes as the inventory has room for; the others stay shut.
void Open(Session& session, int boxId, int wanted, player::S2COpenRuneBox& found) {
    const Contents& contents = ContentsOf(boxId);
    const int room = kMaxRuneStones - session.Read<player::PlayerInfo>().runestones_size();
    // Division rounds down, so only whole boxes are opened: room for 7 stones allows one box of 4.
    const int count = std::min(wanted, room / contents.stones);
    // Returns without an error, so that OpenAll can go on to the next kind; Reveal reports it if
    // nothing was opened at all.
    if (count <= 0) return;

    SpendBox(session, boxId, count);
    for (int stone = 0; stone < count * contents.stones; ++stone) {
        // Stones are numbered across all the boxes opened together. With two boxes of 3, stones 0
        // and 3 come first in their box and get the promised rarity.
        const bool isFirstOfBox = stone % contents.stones == 0;
        const int runeId = RollRune(session.random(), contents, isFirstOfBox ? contents.promised : Common);
        GrantRuneStone(session, runeId);
        found.add_runeids(runeId);
    }
    session.Raise(BoxOpened{boxId, count});
}

// An empty result means that no Open call opened a box, which is refused here for both requests.
void Reveal(Session& session, const player::S2COpenRuneBox& found) {
    Require(found.runeids_size() > 0, "no box, or no room for its stones");
    session.Send(found);
}

void OpenOne(Session& session, const player::C2SOpenRuneBox& request) {
    player::S2COpenRuneBox found;
    Open(session, request.id(), 1, found);
    Reveal(session, found);
}

void OpenAll(Session& session, const player::C2SOpenAllRuneBox&) {
    player::S2COpenRuneBox found;
    // Goes through the boxes in the table's order and gathers all stones in one message. Each Open
    // reads the room afresh, so earlier kinds fill the inventory first and later ones may stay
    // shut.
    for (const Contents& contents : kContents) Open(session, contents.boxId, BoxCount(session, contents.boxId), found);
    Reveal(session, found);
}

void Buy(Session& session, const player::C2SBuyRuneBox& request) {
    const auto box = Require(PackConfig::Find(request.id()), "no such box");
    // Without this check a negative count would give a negative price.
    Require(request.count() > 0, "no boxes asked for");
    // Multiplied in 64 bits, as price times count may not fit an int.
    Spend(session, Currency::Gold, int64_t{box->ke} * request.count());
    GrantBox(session, box->id, request.count());

    player::S2CBuyRuneBox answer;
    answer.set_id(box->id);
    answer.set_count(request.count());
    session.Send(answer);
}

}  // namespace

void RegisterRuneBoxes(Features& features) {
    features.OnRequest(Buy);
    features.OnRequest(OpenOne);
    features.OnRequest(OpenAll);
}

}  // namespace Server
