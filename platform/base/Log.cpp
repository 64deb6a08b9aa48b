/*
 * Passes lines through Write, which under one lock drops them when disabled, hands them to the
 * redirected sink or prints them to standard error. SetEnabled and Redirect change that shared
 * state under the same lock.
 */
#include "platform/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace Log {
namespace {

struct Output {
    Output() { console.set_pattern("%H:%M:%S.%e %^%-7l%$ %v"); }

    // A sink runs with this held, so the same thread must be able to lock again if the sink calls
    // back into Log.
    std::recursive_mutex mutex;
    spdlog::logger console{"velmora", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    Sink sink;
    bool enabled = true;
};

// Never destroyed: other statics still log while the process ends.
Output& TheOutput() {
    static auto* output = new Output;
    return *output;
}

}  // namespace

void Write(Level level, std::string_view line) {
    // Indexed by Level, so the order must match: Warning is 1 and picks `warn`.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    if (!output.enabled) return;
    if (output.sink) return output.sink(level, line);
    output.console.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
}

void SetEnabled(bool enabled) {
    const std::lock_guard lock(TheOutput().mutex);
    TheOutput().enabled = enabled;
}

Sink Redirect(Sink sink) {
    const std::lock_guard lock(TheOutput().mutex);
    return std::exchange(TheOutput().sink, std::move(sink));
}

void CurrentException(std::string_view boundary) {
    try {
        // Rethrows the exception being handled to learn its type; with none, the process would
        // terminate.
        throw;
    } catch (const std::exception& error) {
        Error("{0} failed: {1}", boundary, error.what());
    } catch (...) {
        Error("{0} failed", boundary);
    }
}

}  // namespace Log
