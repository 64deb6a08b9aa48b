/*
 * Works out days and months in the server's local time zone, so that a new day begins at local
 * midnight.
 */
#include "server/core/Calendar.h"

#include <ctime>

namespace Server {
namespace {

constexpr int kMonthsInYear = 12;

std::tm LocalDate(int64_t time) {
    const std::time_t seconds = time;
    std::tm date{};
    localtime_r(&seconds, &date);
    return date;
}

}  // namespace

int DayNumber(int64_t time) { return static_cast<int>((time + LocalDate(time).tm_gmtoff) / kDay); }

int MonthNumber(int64_t time) {
    const std::tm date = LocalDate(time);
    return date.tm_year * kMonthsInYear + date.tm_mon;
}

int64_t StartOfDay(int64_t time, int daysLater) {
    const std::tm date = LocalDate(time);
    // mktime carries surplus days over, so 31 January plus 1 becomes 1 February; -1 lets it
    // determine daylight saving.
    std::tm midnight{
        .tm_mday = date.tm_mday + daysLater, .tm_mon = date.tm_mon, .tm_year = date.tm_year, .tm_isdst = -1};
    return std::mktime(&midnight);
}

}  // namespace Server
