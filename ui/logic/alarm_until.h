#pragma once

#include <wx/datetime.h>

// When a condition re-armed from the alarm popup may fire again.

// "提醒" with N minutes: now plus N minutes.
wxDateTime RemindLaterUntil(const wxDateTime& now, int minutes);
// "今天不再提醒": tomorrow (local time) at 00:00:01.
wxDateTime NotTodayUntil(const wxDateTime& now);
