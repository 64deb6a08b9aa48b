// The tutorial's steps.
#pragma once

#include "framework/config/ConfigTable.h"

struct TutorialConfigItem {
    int id = 0;
    int backAlpha = 0;  // darkness of the mask in percent
    int delayTime = 0;  // milliseconds
    int flush = 0;      // the step saved on the server
    int save = 0;       // the next step
    int recycle = 0;
    std::vector<int> butlocation;
    std::string buttonname;  // empty: a tap on the target completes the step
    std::vector<int> textlocation;
    std::string text;
    int ifname = 0;          // 1: {0} in text is the player's name
    int groupld = 0;         // the lesson of the first run that it belongs to; for the local server
    int step = 0;            // the guide's view from 1
    std::string targetName;  // the control or map target to use
    std::string afevent;     // analytics event

    CONFIG_COLUMNS(id, backAlpha, delayTime, flush, save, recycle, butlocation, buttonname, textlocation, text, ifname,
                   groupld, step, targetName, afevent)
};

struct TutorialConfig : ConfigTable<TutorialConfig, TutorialConfigItem> {
    static constexpr ConfigAttribute attribute{"TutorialConfig", "Config/TutorialConfig.csv"};
};
