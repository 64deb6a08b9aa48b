/*
 * Registers six UI component types with the template system in one call; UIPanel is not among
 * them.
 */
#include "framework/ui/Register.h"

#include "framework/ui/Test.h"
#include "framework/ui/UISelectorList.h"
#include "framework/ui/UISubCanvas.h"
#include "platform/template/ComponentRegistry.h"

void RegisterFrameworkComponents() {
    RegisterComponents<Framework::UI::Test, UIFixedList, UIList, UISelectorItem, UISelectorList, UISubCanvas>();
}
