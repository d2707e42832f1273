#pragma once

#include "market/minute_parser.h"
#include "market/stock_quote.h"
#include "market/trade_date.h"

#include <wx/string.h>

#include <ctime>
#include <string>
#include <vector>

// The intraday chart's rules without a window: where a minute lies on the time axis, where a price
// lies on the price scale, the average-price line and the minutes' volumes from the service's
// running sums, what the cross-hair reads out, and where each part of the chart is drawn.

// The trading day's fixed axis: 241 slots, 09:30 to 11:30 (slots 0 to 120) and 13:01 to 15:00
// (121 to 240); the lunch break is closed up, so 11:30 and 13:00 share slot 120.
constexpr int kMinuteSlots = 241;

// The slot of a minute of the day (minutes since midnight); -1 outside both trading periods.
int MinuteSlot(int minuteOfDay);
// The minute of the day a slot stands for (slot 120 reads 11:30).
int SlotMinute(int slot);
// The x of a slot: slot 0 at left, slot 240 at left + width.
double SlotX(int slot, double left, double width);
// The slot nearest to x, held inside the axis.
int SlotAtX(double x, double left, double width);

// A price scale symmetric around the previous close, which lies at the vertical middle.
struct PriceScale {
    double prevClose = 0;
    double span = 0; // the largest distance from prevClose shown (above and below)

    // y of a price inside [top, top + height]: prevClose + span at top, prevClose - span at the bottom.
    double Y(double price, double top, double height) const;
};

// One minute of the chart.
struct ChartPoint {
    int slot = 0;
    double price = 0;
    double average = 0; // cumulative amount / (cumulative volume * 100); the price while nothing traded
    double volume = 0;  // lots traded in this minute
};

// The chart's points from the service's rows: the average from the running sums, each minute's
// volume as the difference to the minute before (never below 0), rows outside the axis left out.
std::vector<ChartPoint> ChartPoints(const std::vector<MinutePoint>& rows);

// The scale for the points: the largest distance of any price or average from the previous
// close, at least 1% of it (a quiet day is not drawn as a storm), with a little room above and
// below. A previous close of 0 (unknown) centres on the first price instead.
PriceScale ScaleFor(const std::vector<ChartPoint>& points, double prevClose);

// The newest point follows a regular refresh between two fetches of the minute line: a price at
// minuteOfDay updates the last row when it is that minute or earlier, and adds a row (volumes
// carried over) when the minute is a later one on the axis. A price of 0 or a minute outside the
// axis changes nothing. Returns whether the rows changed.
bool ExtendWithPrice(std::vector<MinutePoint>& rows, double price, int minuteOfDay);

// The day of a minute answer's date ("YYYYMMDD"); invalid when it has none.
TradeDate MinuteLineDate(const std::string& date);

// How a minute line of one day is shown beside the stock's latest quote at the UTC instant now.
// Nothing of the quote is mixed into a line of another day: the service may still answer with
// the last session's line while the quotes are today's (before the open), or the quotes may lag.
struct MinuteLineDay {
    // The scale's middle: the quote's previous close when the quote is of the line's own day (a
    // known day on both sides); otherwise 0, and ScaleFor centres on the line's first price.
    double prevClose = 0;
    // Whether the quote's price may move the newest point at now's minute: the quote is of the
    // line's day, and that day is today in Beijing.
    bool followsQuote = false;
    // The line's day when it is not today in Beijing, as the chart's small note ("12-16 的分时");
    // "" for today's line or a line without a date.
    wxString note;
};
MinuteLineDay MinuteLineDayOf(const TradeDate& lineDate, const StockQuote& quote, std::time_t now);

// The largest minute volume (0 for none), for the volume bars' scale.
double LargestVolume(const std::vector<ChartPoint>& points);

// The point the cross-hair reads at a slot: the last point at or before it (the line stands
// still through a minute without a row), the first point before the first one; -1 when empty.
int PointAtSlot(const std::vector<ChartPoint>& points, int slot);

// A rectangle of the chart in pixels.
struct ChartArea {
    double left = 0, top = 0, width = 0, height = 0;
    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
};

// A point of the chart in pixels, and a straight line between two.
struct ChartXY {
    double x = 0, y = 0;
};
struct ChartLine {
    ChartXY from, to;
};

// Where the parts of a width x height chart go: the price area above the volume bars, the price
// labels to the left and the % labels to the right of both (labelWidth each), a line of time
// labels under the bars (textHeight tall). The volume bars take a quarter of what is left.
struct ChartLayout {
    ChartArea price;
    ChartArea volume;
    double timeLabelTop = 0;
};
ChartLayout LayoutChart(double width, double height, double labelWidth, double textHeight);

// Where a price at a slot lies in the price area.
ChartXY PlotPosition(int slot, double price, const PriceScale& scale, const ChartArea& area);

// Which of the chart's three colours a price takes against a reference (the previous close, or
// the minute before): the rising, the falling or the unchanged one.
enum class ChartTone { Up, Down, Equal };
ChartTone ToneOf(double price, double reference);

// The scale's price at its top (mark 0), its middle (1: the previous close) and its bottom (2),
// and the price label's text for it (never below 0).
double MarkPrice(const PriceScale& scale, int mark);
wxString MarkPriceText(const PriceScale& scale, int mark);

// One of the scale's three marks: the y of its line, its price on the left and its change on the
// right, in the tone of its price against the previous close.
struct ScaleMark {
    double y = 0;
    wxString priceText;
    wxString changeText;
    ChartTone tone = ChartTone::Equal;
};

// A minute's volume bar in whole pixels, in the tone of its price against the minute before (the
// first minute's against the previous close).
struct VolumeBar {
    ChartArea bar;
    ChartTone tone = ChartTone::Equal;
};

// The chart at one size, laid out once for a paint: what each part of the painter draws where.
struct MinuteChartPlot {
    ChartLayout layout;
    // Inside the two frames: the quarters of the price range, and the hours and the lunch break
    // through the price area and the bars.
    std::vector<ChartLine> grid;
    double middle = 0;     // the previous close's dotted line
    bool labelled = false; // the marks are labelled: a known close or any point
    ScaleMark marks[3];    // top, middle, bottom
    std::vector<ChartXY> priceLine, averageLine;
    std::vector<VolumeBar> bars; // the minutes that traded; none without room for bars
};
MinuteChartPlot PlotMinuteChart(const std::vector<ChartPoint>& points, const PriceScale& scale,
                                const ChartLayout& layout);

// The left of a time label textWidth wide: 09:30 (label 0) at the plot's left, 11:30/13:00 (1)
// centred, 15:00 (2) ending at the plot's right.
double TimeLabelX(const ChartArea& price, int label, double textWidth);

// The cross-hair on a point: across the price area, and down through the bars when there are any.
struct CrossHair {
    ChartLine vertical, horizontal;
};
CrossHair CrossHairAt(const ChartPoint& point, const PriceScale& scale, const ChartLayout& layout);

// The read-out in two lines for a plot too narrow for one: time and price over change and volume.
// One line (the text) when it has no place to break.
std::vector<wxString> SplitHoverText(const wxString& text);

// The read-out's box at the top of the price area, on the half away from the cross-hair at x:
// its frame around lines lines of text textWidth wide and lineHeight tall, and the first line's
// place.
struct ReadOutBox {
    ChartArea frame;
    ChartXY text;
};
ReadOutBox PlaceReadOut(const ChartArea& price, double x, double textWidth, double lineHeight, size_t lines);

// The cross-hair's text for one point: "10:45  10.23  +1.25%  量 1234".
wxString HoverText(const ChartPoint& point, double prevClose);

// The % scale's text for a price: "+1.25%", "-0.50%", "0.00%".
wxString ChangeText(double price, double prevClose);
