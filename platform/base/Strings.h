// Cutting texts without copying them: the results are views of the argument.
#pragma once

#include <string_view>
#include <vector>

// Without the white space at either end.
std::string_view Trim(std::string_view text);

// Empty pieces are kept, but an empty text has no pieces.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);
