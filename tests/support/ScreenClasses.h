// The names of all screens that the game registers.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/UIPanel.h"
#include "game/core/shell/Register.h"
#include "platform/template/ComponentRegistry.h"

inline std::vector<std::string> ScreenClasses() {
    RegisterAllComponents();
    std::vector<std::string> names;
    for (const ComponentClass* type : ComponentClass::All())
        if (dynamic_cast<const UIPanel*>(&type->sample())) names.push_back(type->name());
    return names;
}
