#pragma once

#include "market/trade_date.h"

#include <wx/datetime.h>

// Everything the timed refresh depends on, so the rule can be checked without a window.
struct RefreshRuleInput {
    bool forced = false;
    wxDateTime now;
    bool autoRefresh = true;
    bool stopOnWeekend = true;
    // StopRefreshOnHoliday: no timed refresh on a weekday the exchanges' table closes.
    bool stopOnHoliday = true;
    // The exchanges' date at the same instant (BeijingDateOf): the table's days are Beijing days
    // whatever the machine's time zone, while the trading periods stay in local time.
    TradeDate exchangeDate;
    // The answers showed the market closed today and its half-hourly check is not due yet
    // (ClosedDayWatch::HoldsRefreshBack).
    bool marketClosedToday = false;
    // EnableAlarm on and at least one alert record: refreshing goes on while windows are docked.
    bool alertsKeepAlive = false;
    bool detailShown = false;
    bool mainDocked = false;
    bool detailDocked = false;
    // Today's trading periods; an invalid bound makes its period never match.
    wxDateTime morningFrom, morningTo, afternoonFrom, afternoonTo;
};

// Whether a refresh should start now: forced ones always; timed ones by the auto-refresh switch,
// the weekend and holiday rules, a market found closed today, the docked-window rule and the two
// trading periods (bounds included).
bool IsRefreshDue(const RefreshRuleInput& in);

// The refresh timer's period in milliseconds for a Frequency in seconds, computed without
// overflow: at least one second (zero or a negative value from a damaged file would make the timer
// spin) and at most one day (a huge value must not wrap round to a short period).
int RefreshPeriodFor(int frequencySeconds);
