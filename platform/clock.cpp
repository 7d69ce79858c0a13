/*
 * Gives the local time, or the time that a current simulation has fixed, and puts dates into
 * words.
 */
#include "platform/clock.h"

#include <ctime>

#include "platform/simulation.h"
#include "platform/text.h"

namespace platform {

LocalTime Now() {
    if (Simulation* simulation = CurrentSimulation()) {
        if (const std::optional<LocalTime> fixed = simulation->Now()) return *fixed;
    }
    const time_t seconds = std::time(nullptr);
    tm local{};
    ::localtime_r(&seconds, &local);
    // The C library counts years from 1900 and months from 0, so 101 and 2 become 2001 and 3.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string_view MonthAbbreviation(int month) {
    constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return month >= 1 && month <= 12 ? kMonths[month - 1] : std::string_view();
}

std::string PaddedDate(const LocalTime& time) {
    // Format needs a terminated string, which a view does not promise.
    const std::string month(MonthAbbreviation(time.month));
    return Format("%2d %s %d", time.day, month.c_str(), time.year);
}

}  // namespace platform
