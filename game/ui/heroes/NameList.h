// Fills the lists of names by which the rune and collection screens filter.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/UIList.h"

// One item for each name, written into its first label.
void ShowNames(UIList& list, const std::vector<std::string>& names);
void ShowHeroNames(UIList& list);

// A filter by hero is the hero's place in HeroConfig, or this.
constexpr int kAllHeroes = -1;
std::string HeroFilterName(int heroIndex);
