#include "game/ui/heroes/Register.h"

#include "platform/template/ComponentRegistry.h"

void RegisterHeroesComponents() {
    // One line for each feature, so that two features' changes never meet.
    RegisterComponents<>();
}
