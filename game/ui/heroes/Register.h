// Makes the hero, rune and collection screens known to templates.
#pragma once

void RegisterHeroesComponents();
