/*
 * Answers whether a rune suits a hero and works out merging: MergeGain turns a material into
 * experience, and AddExp spends experience on levels until MaxLevel stops it.
 */
#include "game/rules/RuneRules.h"

#include "game/tables/RuneConfig.h"
#include "game/tables/RuneLevelConfig.h"
#include "game/tables/RuneUtil.h"
#include "protocol/player.pb.h"

namespace RuneRules {
namespace {

constexpr int64_t kOtherRunePercent = 70;

}  // namespace

bool SuitsHero(const RuneConfigItem& rune, int heroId) { return RuneConfig::HeroColumn(rune, heroId) == 1; }

int MaxLevel(int runeId) {
    const auto rune = RuneConfig::GetItem(runeId);
    // The rune row's `exp` is the key of its row in RuneLevelConfig, not an amount.
    const auto levels = rune ? RuneLevelConfig::GetItem(rune->exp) : nullptr;
    return levels ? levels->maxLevel : 0;
}

// Without its rows a rune has a maximum of 0, so it counts as at the top and AddExp raises
// nothing.
bool IsAtTopLevel(const player::RuneStoneInfo& stone) { return stone.level() >= MaxLevel(stone.id()); }

int MergeGain(const player::RuneStoneInfo& target, const player::RuneStoneInfo& material) {
    const int exp = RuneUtil::GetRuneExp(material);
    // The 64-bit percentage widens the product before the division, which rounds down: 15 gives
    // 1050 / 100 = 10.
    return material.id() == target.id() ? exp : static_cast<int>(exp * kOtherRunePercent / 100);
}

void AddExp(player::RuneStoneInfo& stone, int exp) {
    exp += stone.exp();
    // Here `exp` includes what the stone already held. Subtract before raising the level, since
    // the threshold is read from the stone: 120 against a threshold of 100 leaves 20 for the next
    // level.
    while (!IsAtTopLevel(stone) && exp >= RuneUtil::GetRuneMaxExp(stone)) {
        exp -= RuneUtil::GetRuneMaxExp(stone);
        stone.set_level(stone.level() + 1);
    }
    stone.set_exp(IsAtTopLevel(stone) ? 0 : exp);
}

}  // namespace RuneRules
