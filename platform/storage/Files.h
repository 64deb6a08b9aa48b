// Whole files, read and written without exceptions.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Files {

// Empty when the file cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

// The file holds either all of its old content or all of the new, whatever happens; only its owner may read it.
// Makes the folder if need be. A failure is logged and gives false.
bool WriteAtomically(const std::filesystem::path& file, std::string_view content);

// Makes the folder and its parents. True when it is then there and can be written to.
bool MakeFolder(const std::filesystem::path& folder);

// True for a relative path that cannot lead out of the folder that it is joined to.
bool StaysInside(std::string_view relativePath);

}  // namespace Files
