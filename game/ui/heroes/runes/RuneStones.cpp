#include "game/ui/heroes/runes/RuneStones.h"

#include <unordered_map>

#include "game/models/ModelPlayer.h"

RuneStones OwnedRuneStones() {
    const auto& stones = ModelPlayer::inst().info->runestones();
    return {stones.begin(), stones.end()};
}

RuneStones StillOwned(const RuneStones& stones) {
    std::unordered_map<int, const player::RuneStoneInfo*> owned;
    for (const auto& stone : ModelPlayer::inst().info->runestones()) owned.emplace(stone.guid(), &stone);

    RuneStones present;
    for (const auto& stone : stones)
        if (const auto found = owned.find(stone.guid()); found != owned.end()) present.push_back(*found->second);
    return present;
}
