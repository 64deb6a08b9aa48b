// The components that every template can use.
#pragma once

#include <string_view>

void RegisterPlatformComponents();

// Node, Image, Label, Row, Column and Grid; any other element names a template under "Widget/".
bool IsBuiltInElement(std::string_view tag);
