// How a run is scored, all in the template. Takes {anchor}.
#pragma once

#include "game/ui/common/tips/PanelTipsBase.h"

class PanelTipsScore : public PanelTipsBase {};
