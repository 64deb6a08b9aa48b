// The rules of the dungeon, all in the template. Takes {anchor}.
#pragma once

#include "game/ui/common/tips/PanelTipsBase.h"

class PanelTipsDungeonRule : public PanelTipsBase {};
