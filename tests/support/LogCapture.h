// Collects the log's lines for as long as it lives, in place of printing them.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/base/Log.h"

class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    // How many lines contain `part`.
    int Count(std::string_view part) const;
    bool Has(std::string_view part) const { return Count(part) > 0; }
    // Removes the lines that contain `part`, because the test expected them, and tells how many there were.
    int Take(std::string_view part);
    // The lines of that level or a graver one.
    std::vector<std::string> Lines(Log::Level least = Log::Level::Info) const;
    std::vector<std::string> Errors() const { return Lines(Log::Level::Error); }
    void Clear();

private:
    struct Line {
        Log::Level level;
        std::string text;
    };
    mutable std::mutex _mutex;
    std::vector<Line> _lines;
    Log::Sink _previous;
};
