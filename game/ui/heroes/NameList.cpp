/*
 * Writes names into list items and turns a hero filter back into its name, with both hero
 * functions relying on the order of HeroConfig.
 */
#include "game/ui/heroes/NameList.h"

#include "game/tables/HeroConfig.h"
#include "game/tables/Text.h"
#include "platform/ui/Label.h"

void ShowNames(UIList& list, const std::vector<std::string>& names) {
    list.Refresh(static_cast<int>(names.size()),
                 [&](int index, Node& item) { Handle(item.GetInChildren<Label>())->SetText(names[index]); });
}

void ShowHeroNames(UIList& list) {
    std::vector<std::string> names;
    // Table order is kept, so item 0 is the hero for filter 0; no item is added for kAllHeroes.
    for (const auto hero : HeroConfig::list()) names.push_back(hero->name);
    ShowNames(list, names);
}

std::string HeroFilterName(int heroIndex) {
    // kAllHeroes is -1 and must be caught before the indexing; other values must be places in the
    // list.
    return heroIndex == kAllHeroes ? Text::Get(Text::AllHeroes) : HeroConfig::list()[heroIndex]->name;
}
