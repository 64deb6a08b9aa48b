// Makes the hub and the village's screens known to templates.
#pragma once

void RegisterVillageComponents();
