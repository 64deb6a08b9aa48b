/*
 * Fills a rune's description for a level and works out experience from two linked tables. A rune
 * id leads to its RuneConfig row, whose exp names the RuneLevelConfig row with the costs; if
 * either is absent, the experience functions return 0.
 */
#include "game/tables/RuneUtil.h"

#include <cstdint>

#include "game/tables/AtLevel.h"
#include "game/tables/RuneConfig.h"
#include "game/tables/RuneLevelConfig.h"
#include "game/tables/ValueText.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"

namespace {

RuneLevelConfig::Row ExpTableOf(int runeId) {
    const auto rune = RuneConfig::GetItem(runeId);
    return rune ? RuneLevelConfig::GetItem(rune->exp) : nullptr;
}

}  // namespace

std::string RuneUtil::GetRuneDesc(const RuneConfigItem& cfg, int level) {
    std::vector<std::string> values;
    // A column with no value at this level adds nothing, so the list can hold fewer than three
    // values.
    for (const auto* column : {&cfg.value0, &cfg.value1, &cfg.value2})
        if (const auto value = AtLevel(*column, level)) values.push_back(EffectValueText(*value));
    if (auto text = TryFormat(cfg.desc, values)) return *std::move(text);
    Log::Info("the text of rune {0} cannot be filled at level {1}: {2}", cfg.id, level, cfg.desc);
    return {};
}

int RuneUtil::GetRuneMaxExp(const RuneLevelConfigItem& expCfg, int level) {
    return RuneLevelConfig::CostColumn(expCfg, level).value_or(0);
}

int RuneUtil::GetRuneMaxExp(int runeId, int level) {
    const auto table = ExpTableOf(runeId);
    return table ? GetRuneMaxExp(*table, level) : 0;
}

int RuneUtil::GetRuneExp(int runeId, int level, int exp) {
    const auto table = ExpTableOf(runeId);
    if (!table) return 0;
    // A stone's experience is the server's number, which may be any.
    int64_t total = int64_t{table->composeExp} + exp;
    // Adds the costs of the levels already left and stops at the first one without a column, so a
    // huge level cannot make the loop long. With composeExp 10, costs 20 and 30, level 3 and exp
    // 5, the total is 10 + 5 + 20 + 30 = 65.
    for (int passed = 1; passed < level && RuneLevelConfig::CostColumn(*table, passed); ++passed)
        total += GetRuneMaxExp(*table, passed);
    // The sum runs in 64 bits so that extreme input cannot overflow an int before this final
    // narrowing.
    return Saturated(total);
}
