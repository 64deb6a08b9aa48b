#include "game/ui/battle/Register.h"

#include "platform/template/ComponentRegistry.h"

void RegisterBattleComponents() {
    // One line for each feature, so that two features' changes never meet.
    RegisterComponents<>();
}
