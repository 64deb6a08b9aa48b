/*
 * Puts a sink of its own into the log on construction and gives back the one it found on
 * destruction, so captures that overlap must end in reverse order. The mutex guards the lines,
 * which a logging thread may add while a test reads them.
 */
#include "tests/support/LogCapture.h"

#include <algorithm>

LogCapture::LogCapture() {
    _previous = Log::Redirect([this](Log::Level level, std::string_view text) {
        const std::lock_guard lock(_mutex);
        // The text is only a view, so the line keeps a copy.
        _lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::Redirect(std::move(_previous)); }

int LogCapture::Count(std::string_view part) const {
    const std::lock_guard lock(_mutex);
    return std::count_if(_lines.begin(), _lines.end(),
                         [&](const Line& line) { return line.text.find(part) != std::string::npos; });
}

int LogCapture::Take(std::string_view part) {
    const std::lock_guard lock(_mutex);
    return std::erase_if(_lines, [&](const Line& line) { return line.text.find(part) != std::string::npos; });
}

std::vector<std::string> LogCapture::Lines(Log::Level least) const {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> texts;
    for (const Line& line : _lines)
        if (line.level >= least) texts.push_back(line.text);
    return texts;
}

void LogCapture::Clear() {
    const std::lock_guard lock(_mutex);
    _lines.clear();
}
