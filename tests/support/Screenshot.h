// Pictures of the scene, and what can be wrong with how it reads.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class Node;

// build/screens, beside the build folders.
std::filesystem::path ScreensFolder();

// Draws the scene as it is now, off screen.
void SaveScreenshot(const std::filesystem::path& file);

// One line for each shown label below `root` that overflows its box, leaves the screen or lacks a glyph.
std::vector<std::string> TextFaults(const Node& root);
