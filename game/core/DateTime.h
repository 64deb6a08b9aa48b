// A moment on the calendar of the device's time zone.
#pragma once

#include <compare>
#include <cstdint>

struct Date {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;

    int DaysInMonth() const;
    // Calendar days from `earlier` to this date; negative when that one is later.
    int DaysSince(const Date& earlier) const;

    auto operator<=>(const Date&) const = default;
};

// For the day alone, compare `date()`s.
struct DateTime : Date {
    static constexpr int kSecondsPerMinute = 60, kSecondsPerHour = 3600, kSecondsPerDay = 86'400;
    // The first and last seconds of the years 1 to 9999.
    static constexpr int64_t kEarliestTime = -62'135'596'800, kLatestTime = 253'402'214'399;

    int hour = 0;
    int minute = 0;
    int second = 0;

    // `time` is in seconds since 1970-01-01 00:00 UTC; one beyond the years 1 to 9999 is taken as the nearest of them.
    static DateTime FromUnixTime(int64_t time);

    const Date& date() const { return *this; }
    int SecondOfDay() const { return hour * kSecondsPerHour + minute * kSecondsPerMinute + second; }

    auto operator<=>(const DateTime&) const = default;
};
