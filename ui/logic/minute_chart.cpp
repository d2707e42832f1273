/*
 * Computes the intraday chart without a window. Minutes of the day map onto 241 axis slots, and
 * the service's rows become chart points with each minute's volume and average. A price scale
 * centred on the previous close, together with a pixel layout, turns those points into lines,
 * marks and bars. Data flows rows → ChartPoints → ScaleFor, and with LayoutChart into
 * PlotMinuteChart. The pointer's x goes through SlotAtX and PointAtSlot to CrossHairAt, HoverText
 * and PlaceReadOut. ExtendWithPrice edits the rows in place, so ChartPoints has to run again
 * afterwards.
 */
#include "minute_chart.h"

#include "base/quote_format.h"
#include "base/ui_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Minutes since midnight: 09:30 is 570 and 11:30 is 690, so the morning covers 120 minutes.
constexpr int kMorningOpen = MinuteOfDay(9, 30);
constexpr int kMorningClose = MinuteOfDay(11, 30);
constexpr int kAfternoonOpen = MinuteOfDay(13, 0);
constexpr int kAfternoonClose = MinuteOfDay(15, 0);
// Slot 240 is the divisor in SlotX and SlotAtX, so the last slot lands exactly on the right edge.
constexpr int kLastSlot = kMinuteSlots - 1;

// Formats one double with a C format into a 64-byte buffer; snprintf truncates instead of writing
// past it.
wxString Printf(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return wxString::FromAscii(text);
}

// The grid inside the frames: the quarters of the price range, then the hours and the lunch
// break (10:30, 11:30/13:00, 14:00) through the price area and the bars.
std::vector<ChartLine> GridLines(const ChartLayout& layout) {
    const ChartArea& p = layout.price;
    const ChartArea& v = layout.volume;
    std::vector<ChartLine> lines;
    // Horizontal lines at a quarter and three quarters of the height; the middle line is left to
    // the painter through plot.middle.
    for (const double y : {p.top + p.height / 4, p.top + p.height * 3 / 4})
        lines.push_back({{p.left, y}, {p.Right(), y}});
    // Slots 60, 120 and 180 are 10:30, the 11:30/13:00 break and 14:00; their lines continue
    // through the bars only when the volume area has height.
    for (const int slot : {60, 120, 180}) {
        const double x = SlotX(slot, p.left, p.width);
        lines.push_back({{x, p.top}, {x, p.Bottom()}});
        if (v.height > 0)
            lines.push_back({{x, v.top}, {x, v.Bottom()}});
    }
    return lines;
}

// The bars of the minutes that traded, scaled to the largest minute, centred on their slots, 70%
// of a slot wide, in whole pixels (crisp edges without smoothing).
std::vector<VolumeBar> VolumeBars(const std::vector<ChartPoint>& points, double prevClose,
                                  const ChartArea& v) {
    std::vector<VolumeBar> bars;
    const double largest = LargestVolume(points);
    if (points.empty() || !(largest > 0) || !(v.height > 0))
        return bars;
    // A bar is 70% of a slot wide, rounded, never under 1 pixel: a width of 964 gives 964 / 241 *
    // 0.7 = 2.8, rounded to 3.
    const double width = std::max(1.0, std::round(std::max(1.0, v.width / kMinuteSlots * 0.7)));
    // Without a known close, the first bar is compared with its own price and takes the unchanged
    // tone.
    double before = prevClose > 0 ? prevClose : points.front().price;
    for (const ChartPoint& point : points) {
        // Scaling to height - 1 keeps the largest bar inside the area. A minute with no volume
        // draws no bar, but its price still becomes the reference for the next bar.
        const double h = point.volume / largest * (v.height - 1);
        if (h > 0) {
            const double left = std::round(SlotX(point.slot, v.left, v.width) - width / 2);
            // Top and bottom are rounded separately so that both edges sit on whole pixels, and
            // the height is their difference.
            const double top = std::round(v.Bottom() - h);
            bars.push_back({{left, top, width, std::round(v.Bottom()) - top}, ToneOf(point.price, before)});
        }
        before = point.price;
    }
    return bars;
}

} // namespace

// 11:30 (690) gives 120 from the morning branch and 13:00 (780) gives 120 + 0 = 120 too; 13:01
// gives 121 and 15:00 gives 240.
int MinuteSlot(int minuteOfDay) {
    if (minuteOfDay >= kMorningOpen && minuteOfDay <= kMorningClose)
        return minuteOfDay - kMorningOpen;
    if (minuteOfDay >= kAfternoonOpen && minuteOfDay <= kAfternoonClose)
        return kMorningClose - kMorningOpen + (minuteOfDay - kAfternoonOpen);
    return -1;
}

int SlotMinute(int slot) {
    // Clamped first, so any slot maps into the trading hours; slot 120 takes the morning branch
    // and reads 11:30, while 121 reads 13:01.
    slot = std::clamp(slot, 0, kLastSlot);
    const int morning = kMorningClose - kMorningOpen;
    return slot <= morning ? kMorningOpen + slot : kAfternoonOpen + (slot - morning);
}

double SlotX(int slot, double left, double width) {
    return left + width * static_cast<double>(slot) / kLastSlot;
}

int SlotAtX(double x, double left, double width) {
    // A zero, negative or NaN width has no axis to map onto, so slot 0 is returned.
    if (!(width > 0))
        return 0;
    // Rounded to the nearest slot before clamping, so an x left of the plot gives 0 and an x right
    // of it gives 240.
    const double slot = std::round((x - left) / width * kLastSlot);
    return static_cast<int>(std::clamp(slot, 0.0, static_cast<double>(kLastSlot)));
}

double PriceScale::Y(double price, double top, double height) const {
    // A zero or NaN span would divide by zero, so every price is placed on the middle line.
    if (!(span > 0))
        return top + height / 2;
    // Example: prevClose 10, span 0.5, top 0, height 200. A price of 10.25 gives 100 - 0.25 / 0.5
    // * 100 = 50.
    return top + height / 2 - (price - prevClose) / span * (height / 2);
}

std::vector<ChartPoint> ChartPoints(const std::vector<MinutePoint>& rows) {
    std::vector<ChartPoint> points;
    points.reserve(rows.size());
    double previousVolume = 0;
    for (const MinutePoint& row : rows) {
        // A skipped row does not update previousVolume, so its volume is counted in the next kept
        // row.
        const int slot = MinuteSlot(row.minute);
        if (slot < 0)
            continue;
        ChartPoint p;
        p.slot = slot;
        p.price = row.price;
        // Example: an amount of 1,023,000 and a volume of 1,000 give 1,023,000 / 100,000 = 10.23.
        p.average =
            row.cumulativeVolume > 0 ? row.cumulativeAmount / (row.cumulativeVolume * 100) : row.price;
        // A running sum lower than an earlier one gives 0. previousVolume keeps the highest sum
        // seen, so volume is not counted again when the sum climbs back.
        p.volume = std::max(0.0, row.cumulativeVolume - previousVolume);
        previousVolume = std::max(previousVolume, row.cumulativeVolume);
        points.push_back(p);
    }
    return points;
}

PriceScale ScaleFor(const std::vector<ChartPoint>& points, double prevClose) {
    PriceScale scale;
    // An unknown close (0 or below) centres the scale on the first point's price, and on 0 when
    // there are no points.
    scale.prevClose = prevClose > 0 ? prevClose : points.empty() ? 0 : points.front().price;
    double span = 0;
    for (const ChartPoint& p : points) {
        span = std::max(span, std::fabs(p.price - scale.prevClose));
        span = std::max(span, std::fabs(p.average - scale.prevClose));
    }
    // 5% of room beyond the furthest price or average, but never under 1% of the centre: a centre
    // of 10 with points at most 0.02 away gives max(0.021, 0.1) = 0.1.
    scale.span = std::max(span * 1.05, scale.prevClose * 0.01);
    // A centre of 0 with no movement leaves 0 here; 1 keeps the three marks apart.
    if (!(scale.span > 0))
        scale.span = 1;
    return scale;
}

bool ExtendWithPrice(std::vector<MinutePoint>& rows, double price, int minuteOfDay) {
    // With no rows there is no running sum to carry over, so a price alone cannot start the line.
    if (!(price > 0) || MinuteSlot(minuteOfDay) < 0 || rows.empty())
        return false;
    MinutePoint& last = rows.back();
    // Slots are compared, not minutes: 13:00 shares slot 120 with 11:30, so it updates that row
    // instead of adding one. A minute earlier than the last row also only updates it.
    if (MinuteSlot(minuteOfDay) <= MinuteSlot(last.minute)) {
        if (last.price == price)
            return false;
        last.price = price;
        return true;
    }
    // The new row copies the last row's running sums, so ChartPoints gives it a volume of 0 and
    // the same average.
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
    // An invalid date keeps the defaults: close 0 (the scale centres on the line), no following of
    // the quote, and no note.
    if (!lineDate.IsValid())
        return day;
    const bool sameDay = quote.tradeDate == lineDate;
    // now is a UTC instant, so it is turned into the Beijing calendar day before the comparisons.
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
    // Needs points sorted by slot. With slots 0, 1, 5 and a query of 3, upper_bound stops at slot
    // 5 (index 2), so the answer is index 1.
    const auto after = std::upper_bound(points.begin(), points.end(), slot,
                                        [](int s, const ChartPoint& p) { return s < p.slot; });
    // A slot before the first point still reads the first point instead of -1.
    return after == points.begin() ? 0 : static_cast<int>(after - points.begin()) - 1;
}

ChartLayout LayoutChart(double width, double height, double labelWidth, double textHeight) {
    constexpr double kGap = 4; // between the areas and around the whole
    ChartLayout layout;
    const double left = labelWidth + kGap;
    // Each side loses labelWidth plus a gap: a width of 600 with labels 50 wide leaves 600 - 2 *
    // 54 = 492.
    const double plotWidth = std::max(0.0, width - 2 * (labelWidth + kGap));
    // Half a text line above the top label and below the bottom one, so that both fit.
    const double top = kGap + textHeight / 2;
    // bottom never rises above top, so a tiny window gives empty areas rather than negative
    // heights.
    const double bottom = std::max(top, height - kGap - textHeight);
    // Example: height 300 and text 12 give top 10, bottom 284, areas 264 and bars 66 tall from
    // 218. The price area is 198 tall from 10, leaving a gap of 10 for the bottom price label's
    // lower half.
    const double areas = std::max(0.0, bottom - top - kGap - textHeight / 2);
    // The volume area is a whole number of pixels tall, and the price area takes the rest.
    const double volumeHeight = std::floor(areas / 4);
    layout.price = {left, top, plotWidth, areas - volumeHeight};
    layout.volume = {left, bottom - volumeHeight, plotWidth, volumeHeight};
    layout.timeLabelTop = bottom + kGap / 2;
    return layout;
}

wxString ChangeText(double price, double prevClose) {
    // With no known close there is nothing to compare against, so the result is an unsigned 0.00%.
    if (!(prevClose > 0))
        return "0.00%";
    const double change = (price - prevClose) / prevClose * 100;
    const wxString text = Printf("%.2f%%", std::fabs(change));
    // The rounded text is checked, so a change of -0.004% reads 0.00% without a sign.
    if (text == "0.00%")
        return text;
    return (change > 0 ? "+" : "-") + text;
}

wxString HoverText(const ChartPoint& point, double prevClose) {
    const int minute = SlotMinute(point.slot);
    wxString text;
    // Minutes since midnight split into hours and minutes: slot 75 is minute 645, which reads
    // 10:45.
    text.Printf("%02d:%02d  ", minute / 60, minute % 60);
    // The two-space gaps between the parts are what SplitHoverText breaks on.
    return text + FormatPrice(point.price) + "  " + ChangeText(point.price, prevClose) + "  " + T("量 ") +
           Printf("%.0f", point.volume);
}

ChartXY PlotPosition(int slot, double price, const PriceScale& scale, const ChartArea& area) {
    return {SlotX(slot, area.left, area.width), scale.Y(price, area.top, area.height)};
}

ChartTone ToneOf(double price, double reference) {
    return price > reference ? ChartTone::Up : price < reference ? ChartTone::Down : ChartTone::Equal;
}

double MarkPrice(const PriceScale& scale, int mark) {
    return mark == 0   ? scale.prevClose + scale.span
           : mark == 1 ? scale.prevClose
                       : scale.prevClose - scale.span;
}

wxString MarkPriceText(const PriceScale& scale, int mark) {
    // A wide span can put the bottom mark below zero. The label shows 0, while the change text
    // still uses the unclamped price.
    return FormatPrice(std::max(0.0, MarkPrice(scale, mark)));
}

MinuteChartPlot PlotMinuteChart(const std::vector<ChartPoint>& points, const PriceScale& scale,
                                const ChartLayout& layout) {
    MinuteChartPlot plot;
    plot.layout = layout;
    const ChartArea& p = layout.price;
    plot.middle = p.top + p.height / 2;
    plot.grid = GridLines(layout);
    // Without a close and without points, the scale sits around 0 with a span of 1, so the painter
    // leaves the marks unlabelled.
    plot.labelled = scale.prevClose > 0 || !points.empty();
    // Top, middle and bottom, in the same order as MarkPrice's marks 0, 1 and 2.
    const double ys[3] = {p.top, plot.middle, p.Bottom()};
    for (int mark = 0; mark < 3; ++mark) {
        const double price = MarkPrice(scale, mark);
        plot.marks[mark] = {ys[mark], MarkPriceText(scale, mark), ChangeText(price, scale.prevClose),
                            ToneOf(price, scale.prevClose)};
    }
    plot.priceLine.reserve(points.size());
    plot.averageLine.reserve(points.size());
    // One price and one average position per point, in point order, so both lines use the same
    // indices.
    for (const ChartPoint& point : points) {
        plot.priceLine.push_back(PlotPosition(point.slot, point.price, scale, p));
        plot.averageLine.push_back(PlotPosition(point.slot, point.average, scale, p));
    }
    plot.bars = VolumeBars(points, scale.prevClose, layout.volume);
    return plot;
}

double TimeLabelX(const ChartArea& price, int label, double textWidth) {
    // Label 1 is centred on the middle of the plot, where slot 120 (the closed lunch break) lies.
    return label == 0   ? price.left
           : label == 1 ? price.left + price.width / 2 - textWidth / 2
                        : price.Right() - textWidth;
}

CrossHair CrossHairAt(const ChartPoint& point, const PriceScale& scale, const ChartLayout& layout) {
    const ChartArea& p = layout.price;
    const ChartArea& v = layout.volume;
    const ChartXY at = PlotPosition(point.slot, point.price, scale, p);
    // The vertical line runs from the price top down to the bars' bottom when the volume area has
    // height, otherwise to the price bottom. The horizontal line crosses at the point's price.
    return {{{at.x, p.top}, {at.x, v.height > 0 ? v.Bottom() : p.Bottom()}},
            {{p.left, at.y}, {p.Right(), at.y}}};
}

std::vector<wxString> SplitHoverText(const wxString& text) {
    // After the price: the second gap of two spaces.
    const size_t split = text.find("  ", text.find("  ") + 2);
    if (split == wxString::npos)
        return {text};
    // The gap's two spaces are dropped: "10:45  10.23  +1.25%  量 1234" becomes "10:45  10.23" and
    // "+1.25%  量 1234".
    return {text.substr(0, split), text.substr(split + 2)};
}

ReadOutBox PlaceReadOut(const ChartArea& price, double x, double textWidth, double lineHeight, size_t lines) {
    // A pointer in the left half puts the box against the right edge, and the other way round,
    // which keeps the box off the pointer's half.
    const double left = x < price.left + price.width / 2 ? price.Right() - textWidth - 5 : price.left + 1;
    // The frame is textWidth + 4 wide and lines * lineHeight + 2 tall; the text starts 2 pixels in
    // from the left and 1 below the frame's top.
    return {{left, price.top + 1, textWidth + 4, lineHeight * static_cast<double>(lines) + 2},
            {left + 2, price.top + 2}};
}
