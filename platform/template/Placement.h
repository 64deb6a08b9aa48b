// The attributes that every element has: its name, its rectangle and how it takes part in layout and input.
#pragma once

#include <string_view>

#include "platform/base/Math.h"

class Theme;
struct Blueprint;
struct Markup;

// The point that "top-left", "center" and their like stand for, in shares of a rectangle. Throws on another name.
Vec2 ParseAlignment(std::string_view name);

bool IsPlacementAttribute(std::string_view name);
// Throws on a value that cannot be read.
void ReadPlacement(const Markup& element, const Theme& theme, Blueprint& blueprint);
