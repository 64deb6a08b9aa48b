// The arena's notice board, which only shows its template.
#pragma once

#include "framework/ui/UIPanel.h"

class PanelArenaSignUp : public UIPanel {};
