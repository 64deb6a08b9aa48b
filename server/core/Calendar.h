// Local calendar days of server times, which are seconds since 1970. The client counts days the same way.
#pragma once

#include <cstdint>

namespace Server {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

// Consecutive local dates have consecutive numbers.
int DayNumber(int64_t time);
// Consecutive local months have consecutive numbers.
int MonthNumber(int64_t time);
// The local midnight at which the day of `time` began, or the one `daysLater` days on.
int64_t StartOfDay(int64_t time, int daysLater = 0);

}  // namespace Server
