#pragma once

#include <wx/string.h>

#include <string>
#include <string_view>
#include <vector>

// Tencent's minute line: GET /appstock/app/minute/query?code=sh600519 on the minute host answers
// JSON (ASCII in every part read here):
//   {"code":0,"data":{"sh600519":{"data":{"data":["0930 3804.09 3600224 5970630812.60", ...,
//    "1500 3813.79 535149921 888561198263.90"],"date":"20261009"}, ...}}}
// Only data.<code>.data.data and data.<code>.data.date are read; every other member is skipped,
// whatever it holds. Each row is "HHMM price cumulativeVolume cumulativeAmount", separated by
// blanks: the minute (Beijing time), the last price in that minute, the volume in lots of 100
// shares and the amount in yuan, both summed from the open, so one minute's volume is the
// difference to the row before it and the average price is amount / (volume * 100). A full day
// has about 241 rows (09:30 to 11:30 and 13:01 to 15:00); during the session the rows stop at the
// current minute. A code the service does not know is answered with code 0, "data":["  0"] and an
// empty date: no minute line.
//
// What public material confirms (client libraries' documentation and source): the address
// https://web.ifzq.gtimg.cn/appstock/app/minute/query?code=<code> (HTTPS), the rows as
// "HHMM price volume amount" with times from 0930 on, the volume and amount summed from the open
// (so a minute's own volume is a difference), the amount in yuan, the date as YYYYMMDD beside the
// rows, and an error answered with code 0, a "msg" and an empty data array (no stock object).
// Not confirmed by documentation: the volume's unit (read as lots of 100 shares, as the quote
// service's volume; one library's formula for the average divides by 100 and another says
// shares), the exact row count and the unknown-code answer; these rest on sample answers, and
// the parser does not depend on them (any other member is skipped, a short day is read as it
// comes, and the average only ever uses the same rows' sums).

// Reading rules: a row whose time is not four digits of a time inside the two trading periods
// (09:30-11:30, 13:00-15:00), whose three numbers do not read whole, whose price is not above zero
// or whose sums are negative, or whose time is not later than the row before it, is skipped; the
// others are kept. A "code" other than 0 or a body that does not read whole as JSON is no answer.

// Minutes since midnight of HH:MM.
constexpr int MinuteOfDay(int hour, int minute) {
    return hour * 60 + minute;
}

struct MinutePoint {
    int minute = 0;              // minutes since midnight, Beijing time (09:30 is 570)
    double price = 0;            // last price in that minute
    double cumulativeVolume = 0; // lots of 100 shares since the open
    double cumulativeAmount = 0; // yuan since the open
};

enum class MinuteStatus {
    Ok,     // at least one row read
    NoData, // a well-formed answer without rows for the code (an unknown code, no trading yet)
    Broken, // not an answer of the service (cut, not JSON, an error code)
};

struct MinuteAnswer {
    MinuteStatus status = MinuteStatus::Broken;
    std::string date; // "YYYYMMDD" as sent, "" when none
    std::vector<MinutePoint> points;
};

// The request path for one stock code; "" when code is not a stock code (two lower-case letters
// and six digits), so that no caller's text can change the request.
wxString MinuteQueryPath(const wxString& code);

// Reads the answer for code (the code the request asked for).
MinuteAnswer ParseMinuteAnswer(std::string_view bytes, std::string_view code);
