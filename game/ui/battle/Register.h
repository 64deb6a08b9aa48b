// Makes the battle screens known to templates.
#pragma once

void RegisterBattleComponents();
