// The user agreement, to be read from the login screen.
#pragma once

#include "framework/ui/UIPanel.h"

class PanelUserAgreement : public UIPanel {};
