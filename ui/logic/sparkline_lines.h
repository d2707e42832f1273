#pragma once

#include "market/minute_parser.h"
#include "market/trade_date.h"

#include <wx/string.h>

#include <ctime>
#include <map>
#include <string>
#include <vector>

// The main list's "走势" column without a window: today's minute line of each stock it shows,
// which of the visible stocks are due for a fetch (at most one a minute each, never two at once),
// and the newest point following the quotes between fetches.
class SparklineLines {
public:
    // The shortest time between two fetches of one stock's line.
    static constexpr std::time_t kFetchInterval = 60;

    struct Line {
        std::string date;              // the trading day as the service sent it ("YYYYMMDD")
        std::vector<MinutePoint> rows; // empty: the service had no line for the stock
    };

    // The codes among the visible ones to fetch now, each once, in the order given: not fetched
    // yet, or last asked for kFetchInterval ago or more, and with no fetch out. They count as
    // asked for at now.
    std::vector<wxString> TakeDue(const std::vector<wxString>& visible, std::time_t now);
    // A fetch has ended: a line read whole (Ok or NoData) replaces the stock's line; a failed
    // or broken one keeps the line there was. Returns whether the line changed.
    bool Receive(const wxString& code, const MinuteAnswer& answer, bool failed);
    // A quote between fetches: when it is of the line's own trading day, the newest point
    // follows its price at minuteOfDay (ExtendWithPrice). Returns whether the line changed.
    bool Follow(const wxString& code, double price, const TradeDate& tradeDate, int minuteOfDay);
    // Forgets the stocks no longer listed (their lines and fetch times).
    void Keep(const std::vector<wxString>& codes);
    // Forgets everything (the column was switched off).
    void Clear();

    // The stock's line; nullptr before its first answer.
    const Line* Find(const wxString& code) const;

private:
    struct Entry {
        Line line;
        bool hasLine = false;
        bool out = false;
        std::time_t askedAt = 0;
    };
    std::map<wxString, Entry> entries_;
};
