// The rules of bounties, as its template tells them.
#pragma once

#include "framework/ui/UIPanel.h"

class PanelTaskTips : public UIPanel {};
