// Wearing rune stones and merging them. Several heroes may wear one stone; its equipCount counts them.
#include <algorithm>
#include <map>
#include <set>

#include "game/rules/RuneRules.h"
#include "game/tables/RuneConfig.h"
#include "game/tables/RuneUtil.h"
#include "server/core/Economy.h"
#include "server/core/Events.h"
#include "server/core/Features.h"

namespace Server {
namespace {

using player::PlayerHero;
using player::PlayerInfo;
using player::RuneStoneInfo;

// Sent in the answer to a failed merge; a successful one sends the same message without it.
constexpr int kMergeFailed = 1;

auto& Stones(Session& session) { return *session.Edit<PlayerInfo>().mutable_runestones(); }

// The reference is good until a stone is removed.
RuneStoneInfo& EditStone(Session& session, int guid) {
    const auto found = std::ranges::find(Stones(session), guid, &RuneStoneInfo::guid);
    Require(found != Stones(session).end(), "the stone is not the player's");
    return *found;
}

void PushStone(Session& session, const RuneStoneInfo& stone) { session.Send<player::S2CUpdateRuneStone>(stone); }

// Any slot other than 0 and 1 reads as the third, so callers must check the range first.
int WornIn(const PlayerHero& hero, int slot) {
    return slot == 0 ? hero.runestone0() : slot == 1 ? hero.runestone1() : hero.runestone2();
}

// Keeps a stone's equipCount in step with the heroes. An empty slot has no stone to count, so
// swaps and plain removals can use the same calls.
void CountWearer(Session& session, int guid, int change) {
    if (guid == kEmptyRuneSlot) return;
    RuneStoneInfo& stone = EditStone(session, guid);
    stone.set_equipcount(stone.equipcount() + change);
    PushStone(session, stone);
}

// The one place that changes a hero's slot. The old stone is counted down while the hero still
// holds its guid, then the new one is counted up, and last the slot is written. An empty guid just
// takes the stone off.
void Wear(Session& session, PlayerHero& hero, int slot, int guid) {
    CountWearer(session, WornIn(hero, slot), -1);
    CountWearer(session, guid, +1);
    if (slot == 0) hero.set_runestone0(guid);
    if (slot == 1) hero.set_runestone1(guid);
    if (slot == 2) hero.set_runestone2(guid);
    PushHero(session, hero.id());
}

void PutOnOrTakeOff(Session& session, const player::C2SEquipRuneStone& request) {
    PlayerHero& hero = EditHero(session, request.heroid());
    const auto rune = Require(RuneConfig::Find(EditStone(session, request.runeguid()).id()), "no such rune");
    // A rune's colour is the number of the one slot that takes it.
    const int slot = rune->color;
    Require(slot >= 0 && slot < RuneRules::kSlotCount, "no slot takes the rune");
    // Asking for the stone already worn takes it off. This comes before the check that the rune
    // suits the hero, which matters only for putting on.
    if (WornIn(hero, slot) == request.runeguid()) return Wear(session, hero, slot, kEmptyRuneSlot);

    Require(RuneRules::SuitsHero(*rune, hero.id()), "the rune is not for that hero");
    Wear(session, hero, slot, request.runeguid());
    session.Raise(RuneEquipped{rune->id, hero.id()});
}

// Removes all the given stones in one pass. References and pointers to stones must not be used
// afterwards.
void Remove(Session& session, const std::set<int>& guids) {
    auto& stones = Stones(session);
    const auto isRemoved = [&](const RuneStoneInfo& stone) { return guids.contains(stone.guid()); };
    stones.erase(std::remove_if(stones.begin(), stones.end(), isRemoved), stones.end());
}

void UseUp(Session& session, int guid) {
    // Every wearer takes the stone off before it is removed, because CountWearer looks the stone
    // up and would fail on a missing one.
    for (PlayerHero& hero : *session.Edit<PlayerInfo>().mutable_heroes())
        for (int slot = 0; slot < RuneRules::kSlotCount; ++slot)
            if (WornIn(hero, slot) == guid) Wear(session, hero, slot, kEmptyRuneSlot);
    Remove(session, {guid});
    session.Send<player::S2CRemoveRuneStone>(guid);
}

void Merge(Session& session, const player::C2SRuneStoneCompound& request) {
    Require(request.guids_size() > 0 && request.guids_size() <= RuneRules::kMaxMaterials, "too few or too many stones");
    // A copy, since each UseUp removes a stone and would spoil a reference. It does not go stale
    // meanwhile, as UseUp changes only the stones used up, and the loop refuses the target among
    // them.
    RuneStoneInfo target = EditStone(session, request.guid());
    Require(!RuneRules::IsAtTopLevel(target), "the stone is at its top level");
    for (const int guid : request.guids()) {
        Require(guid != target.guid(), "a stone cannot be merged into itself");
        // The gain is worked out before UseUp, while the material still exists.
        RuneRules::AddExp(target, RuneRules::MergeGain(target, EditStone(session, guid)));
        UseUp(session, guid);
    }
    // Looked up again after the removals, and only now does the stored stone get its new
    // experience.
    EditStone(session, target.guid()) = target;
    PushStone(session, target);
    session.Send(player::S2CRuneStoneCompound());
    session.Raise(RuneMerged{target.id(), target.level()});
}

void ReportFailedMerge(Session& session) { session.Send<player::S2CRuneStoneCompound>(kMergeFailed); }

// Each rune's stones that can still grow: the worn ones first, then the more experienced.
std::map<int, std::vector<RuneStoneInfo*>> GrowingStonesByRune(Session& session) {
    // The pointers lead into the player's own stones, so changes through them are stored at once,
    // and no stone may be removed while they are in use.
    std::map<int, std::vector<RuneStoneInfo*>> byRune;
    for (RuneStoneInfo& stone : Stones(session))
        if (!RuneRules::IsAtTopLevel(stone)) byRune[stone.id()].push_back(&stone);
    for (auto& [runeId, stones] : byRune)
        std::ranges::stable_sort(stones, std::greater(), [](const RuneStoneInfo* stone) {
            // With the descending sort, worn stones come before unworn ones and the higher
            // experience comes first within each group.
            return std::pair(stone->equipcount() > 0, RuneUtil::GetRuneExp(*stone));
        });
    return byRune;
}

// Only stones of one rune meet, which wastes nothing, and a worn stone is never used up.
void MergeDuplicates(Session& session, const player::C2SRuneCompoundOnekey&) {
    // Used stones are only noted here, as removing them now would spoil the pointers in the map.
    std::set<int> usedUp;
    std::vector<RuneMerged> merges;
    for (auto& [runeId, stones] : GrowingStonesByRune(session)) {
        // The best stone feeds on the weakest from the back until it is full, then the next best
        // takes over. With stones of experience 50, 30 and 10, the first takes the 10, then the 30
        // if it can still grow; otherwise the 30 is left as the next target.
        for (size_t best = 0; best < stones.size(); ++best) {
            RuneStoneInfo& target = *stones[best];
            const size_t before = stones.size();
            // The size test keeps a target from consuming itself. A worn stone at the back means
            // that all the others are worn too, so stopping there misses nothing.
            while (stones.size() > best + 1 && stones.back()->equipcount() == 0 && !RuneRules::IsAtTopLevel(target)) {
                RuneRules::AddExp(target, RuneRules::MergeGain(target, *stones.back()));
                usedUp.insert(stones.back()->guid());
                stones.pop_back();
            }
            // One event for each stone that grew, with its final level, however many stones it
            // took.
            if (stones.size() < before) merges.push_back({runeId, target.level()});
        }
    }
    Remove(session, usedUp);

    player::S2CUpdateRuneStones push;
    *push.mutable_stones() = Stones(session);
    session.Send(push);
    // Raised last, when the stones are removed and the client has the new list.
    for (const RuneMerged& merge : merges) session.Raise(merge);
}

}  // namespace

void RegisterRuneStones(Features& features) {
    features.OnRequest(PutOnOrTakeOff);
    features.OnRequest(Merge, ReportFailedMerge);
    features.OnRequest(MergeDuplicates);
}

}  // namespace Server
