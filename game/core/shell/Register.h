// Makes every component of the game, from every folder, known to templates.
#pragma once

void RegisterAllComponents();
