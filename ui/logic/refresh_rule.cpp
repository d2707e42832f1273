#include "ui/logic/refresh_rule.h"

#include "market/trading_calendar.h"

#include <algorithm>
#include <cstdint>

namespace {

bool Within(const wxDateTime& now, const wxDateTime& from, const wxDateTime& to) {
    if (!from.IsValid() || !to.IsValid())
        return false;
    return now >= from && now <= to;
}

} // namespace

bool IsRefreshDue(const RefreshRuleInput& in) {
    if (in.forced)
        return true;
    if (!in.autoRefresh)
        return false;
    const wxDateTime::WeekDay day = in.now.GetWeekDay();
    if (in.stopOnWeekend && (day == wxDateTime::Sat || day == wxDateTime::Sun))
        return false;
    if (in.stopOnHoliday && in.exchangeDate.IsValid() && IsClosedWeekday(in.exchangeDate))
        return false;
    if (in.marketClosedToday)
        return false;
    if (!in.alertsKeepAlive) {
        // A window hidden by the hotkey is not docked; only edge-hidden windows stop refreshing.
        if (!in.detailShown && in.mainDocked)
            return false;
        if (in.detailShown && in.mainDocked && in.detailDocked)
            return false;
    }
    return Within(in.now, in.morningFrom, in.morningTo) || Within(in.now, in.afternoonFrom, in.afternoonTo);
}

int RefreshPeriodFor(int frequencySeconds) {
    constexpr std::int64_t kSecond = 1000, kDay = 24 * 60 * 60 * kSecond;
    return static_cast<int>(std::clamp(std::int64_t{frequencySeconds} * kSecond, kSecond, kDay));
}
