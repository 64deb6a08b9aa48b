#include "game/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace {

std::chrono::year_month MonthOf(const Date& date) { return std::chrono::year(date.year) / date.month; }

std::chrono::sys_days DayOf(const Date& date) { return MonthOf(date) / date.day; }

}  // namespace

int Date::DaysInMonth() const { return static_cast<int>(unsigned((MonthOf(*this) / std::chrono::last).day())); }

int Date::DaysSince(const Date& earlier) const { return static_cast<int>((DayOf(*this) - DayOf(earlier)).count()); }

DateTime DateTime::FromUnixTime(int64_t time) {
    const std::time_t clamped = std::clamp(time, kEarliestTime, kLatestTime);
    std::tm local{};
    // With its own date's offset: one offset for every moment would put summer times an hour off, and a moment near
    // midnight on the wrong day.
    localtime_r(&clamped, &local);
    return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour, local.tm_min, local.tm_sec};
}
