// Makes the adventure and campaign screens known to templates.
#pragma once

void RegisterAdventureComponents();
