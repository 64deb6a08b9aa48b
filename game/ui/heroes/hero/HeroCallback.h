// What the screens that let the player pick a hero are given.
#pragma once

#include <functional>

using HeroCallback = std::function<void(int heroId)>;
