/*
 * Hands the platform's components to the template registry and tells which element tags are built
 * in.
 */
#include "platform/ui/Register.h"

#include "platform/scene/Canvas.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

void RegisterPlatformComponents() {
    RegisterComponents<Animator, Button, Canvas, Column, ComboBox, Grid, Image, InputField, Label, Row, ScrollView,
                       Slider, Toggle, ToggleGroup>();
}

// The match is exact, including case. Being registered is not enough: "Button" gives false
// although Button is a registered component.
bool IsBuiltInElement(std::string_view tag) {
    return tag == "Node" || tag == "Image" || tag == "Label" || tag == "Row" || tag == "Column" || tag == "Grid";
}
