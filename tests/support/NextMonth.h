// For tests of what begins anew each month.
#pragma once

#include "server/core/Calendar.h"

// The seconds from `now` to the same time on the first day of the next month.
inline int64_t TimeToNextMonth(int64_t now) {
    int64_t later = now;
    while (Server::MonthNumber(later) == Server::MonthNumber(now)) later += Server::kDay;
    return later - now;
}
