// The language of this run, and the loading of every table in it.
#pragma once

#include <string>

#include "framework/core/SingletonBehaviour.h"

class LanguageLoader : public SingletonBehaviour<LanguageLoader> {
public:
    std::string Current_Lan = "en";  // or "zh"
    int Lan_Index = 0;               // kept for the settings screen's drop-down

    // Reloads the tables for Current_Lan. From the hub, the player is taken back to the login screen soon after.
    void LoadConfig();
    // The bare pass over the tables.
    void LoadTables() const;
};
