/*
 * Turns a flat list of won rune ids into the entries on the screen: each id is paired with its
 * precious value, the pairs are put in order, equal ids are folded into one entry with a count,
 * and RuneItem draws each entry.
 */
#include "game/ui/heroes/runeboxes/PanelRuneGet.h"

#include "game/core/AudioManager.h"
#include "game/tables/RuneConfig.h"
#include "game/ui/heroes/runeboxes/RuneItem.h"
#include "platform/template/Schema.h"

namespace {

struct WonRune {
    int id;
    int precious;
};

// Ids without a row in RuneConfig are dropped. Equals may change places: for A, B, C with precious
// 1, 1, 2 the first pass swaps A with C, giving C, B, A.
std::vector<WonRune> MostPreciousFirst(const std::vector<int>& ids) {
    std::vector<WonRune> runes;
    for (const int id : ids)
        if (const auto rune = RuneConfig::GetItem(id)) runes.push_back({id, rune->precious});
    // Not a library sort: this exchange decides the order in which equally precious runes are shown.
    for (size_t i = 0; i < runes.size(); ++i)
        for (size_t j = i + 1; j < runes.size(); ++j)
            if (runes[i].precious < runes[j].precious) std::swap(runes[i], runes[j]);
    return runes;
}

// Entries stand where their id first appears, which keeps the order of the input: 7, 5, 7 gives 7
// twice, then 5 once.
std::vector<RuneDataItem> Grouped(const std::vector<WonRune>& runes) {
    std::vector<RuneDataItem> groups;
    for (const WonRune& rune : runes) {
        const auto group = std::ranges::find(groups, rune.id, &RuneDataItem::runeId);
        if (group == groups.end())
            groups.push_back({rune.id, 1});
        else
            ++group->count;
    }
    return groups;
}

}  // namespace

void PanelRuneGet::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    runeList->Show<RuneItem>(Grouped(MostPreciousFirst(param.Get<std::vector<int>>(0))),
                             [](RuneItem& item, const RuneDataItem& group) { item.Init(group.runeId, group.count); });
    AudioManager::inst().Play("runeopen");
}

void PanelRuneGet::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(runeList);
}
