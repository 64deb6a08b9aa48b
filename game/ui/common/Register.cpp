#include "game/ui/common/Register.h"

#include "platform/template/ComponentRegistry.h"

void RegisterCommonComponents() {
    // One line for each feature, so that two features' changes never meet.
    RegisterComponents<>();
}
