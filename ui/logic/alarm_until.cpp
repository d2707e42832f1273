/*
 * Computes how long a condition re-armed from the alarm popup stays quiet.
 */
#include "ui/logic/alarm_until.h"

wxDateTime RemindLaterUntil(const wxDateTime& now, int minutes) {
    // Widening before multiplying by 60 keeps a large minute count from overflowing int.
    return now + wxTimeSpan::Seconds(static_cast<wxLongLong>(minutes) * 60);
}

wxDateTime NotTodayUntil(const wxDateTime& now) {
    const wxDateTime tomorrow = now + wxDateSpan::Day();
    // Example: 23:30 on one day gives 00:00:01 on the next day, with a month or year turned over
    // by wxDateSpan.
    return wxDateTime(tomorrow.GetDay(), tomorrow.GetMonth(), tomorrow.GetYear(), 0, 0, 1);
}
