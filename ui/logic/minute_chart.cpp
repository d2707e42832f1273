#include "minute_chart.h"

#include "base/quote_format.h"
#include "base/ui_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kMorningOpen = MinuteOfDay(9, 30);
constexpr int kMorningClose = MinuteOfDay(11, 30);
constexpr int kAfternoonOpen = MinuteOfDay(13, 0);
constexpr int kAfternoonClose = MinuteOfDay(15, 0);
constexpr int kLastSlot = kMinuteSlots - 1;

wxString Printf(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return wxString::FromAscii(text);
}

} // namespace

int MinuteSlot(int minuteOfDay) {
    if (minuteOfDay >= kMorningOpen && minuteOfDay <= kMorningClose)
        return minuteOfDay - kMorningOpen;
    if (minuteOfDay >= kAfternoonOpen && minuteOfDay <= kAfternoonClose)
        return kMorningClose - kMorningOpen + (minuteOfDay - kAfternoonOpen);
    return -1;
}

int SlotMinute(int slot) {
    slot = std::clamp(slot, 0, kLastSlot);
    const int morning = kMorningClose - kMorningOpen;
    return slot <= morning ? kMorningOpen + slot : kAfternoonOpen + (slot - morning);
}

double SlotX(int slot, double left, double width) {
    return left + width * static_cast<double>(slot) / kLastSlot;
}

int SlotAtX(double x, double left, double width) {
    if (!(width > 0))
        return 0;
    const double slot = std::round((x - left) / width * kLastSlot);
    return static_cast<int>(std::clamp(slot, 0.0, static_cast<double>(kLastSlot)));
}

double PriceScale::Y(double price, double top, double height) const {
    if (!(span > 0))
        return top + height / 2;
    return top + height / 2 - (price - prevClose) / span * (height / 2);
}

std::vector<ChartPoint> ChartPoints(const std::vector<MinutePoint>& rows) {
    std::vector<ChartPoint> points;
    points.reserve(rows.size());
    double previousVolume = 0;
    for (const MinutePoint& row : rows) {
        const int slot = MinuteSlot(row.minute);
        if (slot < 0)
            continue;
        ChartPoint p;
        p.slot = slot;
        p.price = row.price;
        p.average =
            row.cumulativeVolume > 0 ? row.cumulativeAmount / (row.cumulativeVolume * 100) : row.price;
        p.volume = std::max(0.0, row.cumulativeVolume - previousVolume);
        previousVolume = std::max(previousVolume, row.cumulativeVolume);
        points.push_back(p);
    }
    return points;
}

PriceScale ScaleFor(const std::vector<ChartPoint>& points, double prevClose) {
    PriceScale scale;
    scale.prevClose = prevClose > 0 ? prevClose : points.empty() ? 0 : points.front().price;
    double span = 0;
    for (const ChartPoint& p : points) {
        span = std::max(span, std::fabs(p.price - scale.prevClose));
        span = std::max(span, std::fabs(p.average - scale.prevClose));
    }
    scale.span = std::max(span * 1.05, scale.prevClose * 0.01);
    if (!(scale.span > 0))
        scale.span = 1;
    return scale;
}

bool ExtendWithPrice(std::vector<MinutePoint>& rows, double price, int minuteOfDay) {
    if (!(price > 0) || MinuteSlot(minuteOfDay) < 0 || rows.empty())
        return false;
    MinutePoint& last = rows.back();
    if (MinuteSlot(minuteOfDay) <= MinuteSlot(last.minute)) {
        if (last.price == price)
            return false;
        last.price = price;
        return true;
    }
    MinutePoint next = last;
    next.minute = minuteOfDay;
    next.price = price;
    rows.push_back(next);
    return true;
}

TradeDate MinuteLineDate(const std::string& date) {
    // Exactly eight digits: the date as the service sends it, nothing longer.
    if (date.size() != 8)
        return TradeDate();
    return ParseTradeDate(date.data(), date.data() + date.size());
}

MinuteLineDay MinuteLineDayOf(const TradeDate& lineDate, const StockQuote& quote, std::time_t now) {
    MinuteLineDay day;
    if (!lineDate.IsValid())
        return day;
    const bool sameDay = quote.tradeDate == lineDate;
    const TradeDate today = BeijingDateOf(now);
    if (sameDay)
        day.prevClose = quote.prevClose;
    day.followsQuote = sameDay && lineDate == today;
    if (lineDate != today)
        day.note = wxString::Format("%02d-%02d ", lineDate.month, lineDate.day) + T("的分时");
    return day;
}

double LargestVolume(const std::vector<ChartPoint>& points) {
    double largest = 0;
    for (const ChartPoint& p : points)
        largest = std::max(largest, p.volume);
    return largest;
}

int PointAtSlot(const std::vector<ChartPoint>& points, int slot) {
    if (points.empty())
        return -1;
    const auto after = std::upper_bound(points.begin(), points.end(), slot,
                                        [](int s, const ChartPoint& p) { return s < p.slot; });
    return after == points.begin() ? 0 : static_cast<int>(after - points.begin()) - 1;
}

ChartLayout LayoutChart(double width, double height, double labelWidth, double textHeight) {
    constexpr double kGap = 4; // between the areas and around the whole
    ChartLayout layout;
    const double left = labelWidth + kGap;
    const double plotWidth = std::max(0.0, width - 2 * (labelWidth + kGap));
    // Half a text line above the top label and below the bottom one, so that both fit.
    const double top = kGap + textHeight / 2;
    const double bottom = std::max(top, height - kGap - textHeight);
    const double areas = std::max(0.0, bottom - top - kGap - textHeight / 2);
    const double volumeHeight = std::floor(areas / 4);
    layout.price = {left, top, plotWidth, areas - volumeHeight};
    layout.volume = {left, bottom - volumeHeight, plotWidth, volumeHeight};
    layout.timeLabelTop = bottom + kGap / 2;
    return layout;
}

wxString ChangeText(double price, double prevClose) {
    if (!(prevClose > 0))
        return "0.00%";
    const double change = (price - prevClose) / prevClose * 100;
    const wxString text = Printf("%.2f%%", std::fabs(change));
    if (text == "0.00%")
        return text;
    return (change > 0 ? "+" : "-") + text;
}

wxString HoverText(const ChartPoint& point, double prevClose) {
    const int minute = SlotMinute(point.slot);
    wxString text;
    text.Printf("%02d:%02d  ", minute / 60, minute % 60);
    return text + FormatPrice(point.price) + "  " + ChangeText(point.price, prevClose) + "  " +
           wxString::FromUTF8("量 ") + Printf("%.0f", point.volume);
}
