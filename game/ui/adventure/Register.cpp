#include "game/ui/adventure/Register.h"

#include "platform/template/ComponentRegistry.h"

void RegisterAdventureComponents() {
    // One line for each feature, so that two features' changes never meet.
    RegisterComponents<>();
}
