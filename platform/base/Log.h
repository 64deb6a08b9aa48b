// The process's one log, written to standard error and safe to use from any thread.
#pragma once

#include <functional>
#include <string_view>

#include "platform/base/Format.h"

namespace Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view line);
void SetEnabled(bool enabled);

// Sends the lines to `sink` in place of standard error (empty: back to standard error) and returns the previous sink.
Sink Redirect(Sink sink);

// A line without values is written as it stands; with values it is a "{0}" pattern.
template <class... Values>
void WriteFormat(Level level, std::string_view line, const Values&... values) {
    if constexpr (sizeof...(values) == 0)
        Write(level, line);
    else
        Write(level, Format(line, values...));
}
template <class... Values>
void Info(std::string_view line, const Values&... values) {
    WriteFormat(Level::Info, line, values...);
}
template <class... Values>
void Warning(std::string_view line, const Values&... values) {
    WriteFormat(Level::Warning, line, values...);
}
template <class... Values>
void Error(std::string_view line, const Values&... values) {
    WriteFormat(Level::Error, line, values...);
}

// Call from a catch block.
void CurrentException(std::string_view boundary);

}  // namespace Log

// Runs `step` as a boundary: what it throws is logged and goes no further. False when it threw.
template <class Step>
bool Guarded(std::string_view boundary, Step&& step) {
    try {
        step();
        return true;
    } catch (...) {
        Log::CurrentException(boundary);
        return false;
    }
}
