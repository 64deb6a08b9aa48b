// Any text may be a data file: it loads, or fails with an exception, and its texts can be filled.
#include "framework/config/ConfigLoader.h"
#include "game/tables/CardConfig.h"
#include "game/tables/CardUtil.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/RuneConfig.h"
#include "game/tables/RuneUtil.h"
#include "platform/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Log::SetEnabled(false);
    for (auto* table : {&CardConfig::store(), &HeroConfig::store(), &RuneConfig::store()})
        Guarded("loading", [&] { ConfigLoader::Load({reinterpret_cast<const char*>(data), size}, *table); });
    for (const auto card : CardConfig::list()) CardUtil::GetCardDesc(*card);
    for (const auto rune : RuneConfig::list()) RuneUtil::GetRuneDesc(*rune, rune->id % 32);
    return 0;
}
