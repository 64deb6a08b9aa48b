// Keeps the player's hands off the screen while a request waits for its answer; ModelNet opens and closes it.
#pragma once

#include "framework/ui/UIPanel.h"

class PanelNetHoldOn : public UIPanel {};
