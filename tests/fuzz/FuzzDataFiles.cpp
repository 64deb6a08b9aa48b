// Any text may be a data file, of any table: it loads, or fails with an exception, and its texts can be filled.
#include "game/tables/CardConfig.h"
#include "game/tables/CardUtil.h"
#include "game/tables/RuneConfig.h"
#include "game/tables/RuneUtil.h"
#include "game/tables/Tables.h"
#include "platform/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Log::SetEnabled(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    Tables::LoadAll(Tables::kEnglish, [&](const std::string&) { return std::optional(text); });
    for (const auto card : CardConfig::list()) CardUtil::GetCardDesc(*card);
    for (const auto rune : RuneConfig::list()) RuneUtil::GetRuneDesc(*rune, rune->id % 32);
    return 0;
}
