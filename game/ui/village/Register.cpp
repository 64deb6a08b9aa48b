#include "game/ui/village/Register.h"

#include "platform/template/ComponentRegistry.h"

void RegisterVillageComponents() {
    // One line for each feature, so that two features' changes never meet.
    RegisterComponents<>();
}
