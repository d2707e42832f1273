// The intraday chart's axis, scale, lines and read-out.
#include "ui/logic/minute_chart.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

TEST(MinuteChart, TimeAxisClosesTheLunchBreak) {
    const double left = 40, width = 480;
    const struct {
        int hour, minute;
        int slot;
        double x;
    } cases[] = {
        {9, 30, 0, left},           // the open: left edge
        {10, 30, 60, left + 120},   // an hour in: a quarter of the day
        {11, 30, 120, left + 240},  // the morning's close ...
        {13, 0, 120, left + 240},   // ... and the afternoon's open on the same x
        {13, 1, 121, left + 242},   // the first afternoon minute right after it
        {15, 0, 240, left + width}, // the close: right edge
        {9, 29, -1, 0},
        {12, 0, -1, 0},
        {15, 1, -1, 0},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(testing::Message() << t.hour << ":" << t.minute);
        const int slot = MinuteSlot(MinuteOfDay(t.hour, t.minute));
        EXPECT_EQ(slot, t.slot);
        if (slot >= 0) {
            EXPECT_DOUBLE_EQ(SlotX(slot, left, width), t.x);
            EXPECT_EQ(SlotAtX(t.x, left, width), slot);
        }
    }
    EXPECT_EQ(SlotMinute(120), MinuteOfDay(11, 30));
    EXPECT_EQ(SlotMinute(121), MinuteOfDay(13, 1));
    EXPECT_EQ(SlotMinute(240), MinuteOfDay(15, 0));
    // Outside the plot the cross-hair stays on the nearest end.
    EXPECT_EQ(SlotAtX(left - 30, left, width), 0);
    EXPECT_EQ(SlotAtX(left + width + 30, left, width), 240);
}

TEST(MinuteChart, AverageAndMinuteVolumesFromRunningSums) {
    const std::vector<MinutePoint> rows = {
        {MinuteOfDay(9, 30), 10.00, 100, 100000}, // 100 lots at 10.00
        {MinuteOfDay(9, 31), 10.20, 300, 306000}, // 200 more at 10.30 on average
        {MinuteOfDay(9, 32), 10.10, 300, 306000}, // nothing traded
        {MinuteOfDay(9, 33), 10.10, 250, 306000}, // a sum that went back: no negative bar
        {MinuteOfDay(12, 0), 10.10, 900, 900000}, // not on the axis: left out
        {MinuteOfDay(13, 1), 10.40, 400, 410000},
    };
    const std::vector<ChartPoint> p = ChartPoints(rows);
    ASSERT_EQ(p.size(), 5u);
    const double average[] = {10.00, 10.20, 10.20, 306000.0 / 25000, 410000.0 / 40000};
    const double volume[] = {100, 200, 0, 0, 100};
    const int slot[] = {0, 1, 2, 3, 121};
    for (size_t i = 0; i < p.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(p[i].average, average[i]);
        EXPECT_DOUBLE_EQ(p[i].volume, volume[i]);
        EXPECT_EQ(p[i].slot, slot[i]);
    }
    EXPECT_DOUBLE_EQ(LargestVolume(p), 200);
    // Nothing traded yet: the average is the price.
    EXPECT_DOUBLE_EQ(ChartPoints({{MinuteOfDay(9, 30), 7.5, 0, 0}})[0].average, 7.5);
}

TEST(MinuteChart, ScaleIsSymmetricAroundThePreviousClose) {
    const struct {
        const char* name;
        std::vector<ChartPoint> points;
        double prevClose;
        double span;
    } cases[] = {
        {"a rise", {{0, 10.50, 10.20, 1}}, 10.00, 0.50 * 1.05},
        {"a fall below an average above", {{0, 9.80, 10.30, 1}}, 10.00, 0.30 * 1.05},
        {"a quiet day keeps 1%", {{0, 10.01, 10.00, 1}}, 10.00, 0.10},
        {"no previous close: the first price", {{0, 8.00, 8.00, 1}}, 0, 0.08},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        const PriceScale s = ScaleFor(t.points, t.prevClose);
        EXPECT_NEAR(s.span, t.span, 1e-9);
        // The previous close in the middle, the ends at the span.
        EXPECT_DOUBLE_EQ(s.Y(s.prevClose, 10, 200), 110);
        EXPECT_NEAR(s.Y(s.prevClose + s.span, 10, 200), 10, 1e-9);
        EXPECT_NEAR(s.Y(s.prevClose - s.span, 10, 200), 210, 1e-9);
    }
}

TEST(MinuteChart, RefreshPriceExtendsTheNewestPoint) {
    const std::vector<MinutePoint> day = {{MinuteOfDay(10, 0), 10.0, 100, 100000},
                                          {MinuteOfDay(10, 1), 10.1, 150, 150500}};
    const struct {
        const char* name;
        double price;
        int minute;
        bool changed;
        size_t rows;
        int lastMinute;
        double lastPrice;
    } cases[] = {
        {"same minute: the last price moves", 10.3, MinuteOfDay(10, 1), true, 2, MinuteOfDay(10, 1), 10.3},
        {"a later minute: one more point", 10.3, MinuteOfDay(10, 5), true, 3, MinuteOfDay(10, 5), 10.3},
        {"the same price: nothing", 10.1, MinuteOfDay(10, 1), false, 2, MinuteOfDay(10, 1), 10.1},
        {"an earlier minute: the last price", 10.2, MinuteOfDay(9, 50), true, 2, MinuteOfDay(10, 1), 10.2},
        {"lunch: nothing", 10.3, MinuteOfDay(12, 10), false, 2, MinuteOfDay(10, 1), 10.1},
        {"no price: nothing", 0, MinuteOfDay(10, 5), false, 2, MinuteOfDay(10, 1), 10.1},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        std::vector<MinutePoint> rows = day;
        EXPECT_EQ(ExtendWithPrice(rows, t.price, t.minute), t.changed);
        ASSERT_EQ(rows.size(), t.rows);
        EXPECT_EQ(rows.back().minute, t.lastMinute);
        EXPECT_DOUBLE_EQ(rows.back().price, t.lastPrice);
        EXPECT_DOUBLE_EQ(rows.back().cumulativeVolume, 150); // carried over, no made-up trades
    }
    std::vector<MinutePoint> none;
    EXPECT_FALSE(ExtendWithPrice(none, 10.0, MinuteOfDay(10, 0)));
}

// A line of another day than the quote's is drawn around its own first price, never the quote's
// previous close; only a quote of the line's day, on that day, moves its newest point; a line that
// is not today's says its day.
TEST(MinuteChart, LineOfAnotherDayIsNotMixedWithTheQuote) {
    // UTC instants by their Beijing time.
    constexpr std::time_t kThursday0920 = 1797470400, kThursday1000 = 1797472800;
    constexpr std::time_t kFriday0001 = 1797523260, kSaturday1000 = 1797645600;
    constexpr TradeDate kWednesday{2026, 12, 16}, kThursday{2026, 12, 17}, kFriday{2026, 12, 18}, kNone{};
    const struct {
        const char* name;
        TradeDate line, quote;
        std::time_t now;
        double prevClose;
        bool follows;
        const char* note;
    } cases[] = {
        {"today's line and quote", kThursday, kThursday, kThursday1000, 9.50, true, ""},
        {"yesterday's line before the open, today's quote", kWednesday, kThursday, kThursday0920, 0, false,
         "12-16 的分时"},
        {"the last session's line and quote on a Saturday", kFriday, kFriday, kSaturday1000, 9.50, false,
         "12-18 的分时"},
        {"the line and quote of the day before, after Beijing's midnight", kThursday, kThursday, kFriday0001,
         9.50, false, "12-17 的分时"},
        {"today's line, a quote that lags a day", kThursday, kWednesday, kThursday1000, 0, false, ""},
        {"a quote without a date", kThursday, kNone, kThursday1000, 0, false, ""},
        {"a line without a date", kNone, kThursday, kThursday1000, 0, false, ""},
    };
    const std::vector<MinutePoint> rows = {{MinuteOfDay(9, 30), 10.00, 100, 100000},
                                           {MinuteOfDay(9, 31), 10.10, 150, 150500}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        StockQuote quote;
        quote.price = 10.40;
        quote.prevClose = 9.50;
        quote.tradeDate = t.quote;
        const MinuteLineDay day = MinuteLineDayOf(t.line, quote, t.now);
        EXPECT_DOUBLE_EQ(day.prevClose, t.prevClose);
        EXPECT_EQ(day.followsQuote, t.follows);
        EXPECT_EQ(day.note, wxString::FromUTF8(t.note));
        // The scale's middle: the day's own previous close, or else the line's first price.
        EXPECT_DOUBLE_EQ(ScaleFor(ChartPoints(rows), day.prevClose).prevClose,
                         t.prevClose > 0 ? 9.50 : 10.00);
    }
}

TEST(MinuteChart, LineDateIsTheAnswersEightDigits) {
    EXPECT_EQ(MinuteLineDate("20261216"), (TradeDate{2026, 12, 16}));
    for (const char* text : {"", "2026121", "202612160", "2026-12-16", "20261332", "abcdefgh"})
        EXPECT_FALSE(MinuteLineDate(text).IsValid()) << text;
}

TEST(MinuteChart, HoverReadsTimePriceChangeAndVolume) {
    const struct {
        ChartPoint point;
        double prevClose;
        const char* text;
    } cases[] = {
        {{75, 10.125, 10.1, 1234}, 10.00, "10:45  10.125  +1.25%  量 1234"},
        {{120, 9.95, 10.0, 0}, 10.00, "11:30  9.95  -0.50%  量 0"},
        {{121, 10.00, 10.0, 7}, 10.00, "13:01  10.00  0.00%  量 7"},
        {{240, 3.5, 3.5, 99}, 0, "15:00  3.50  0.00%  量 99"},
    };
    for (const auto& t : cases)
        EXPECT_EQ(HoverText(t.point, t.prevClose).utf8_string(), t.text);
}

TEST(MinuteChart, CrossHairReadsTheLastPointAtOrBeforeTheSlot) {
    const std::vector<ChartPoint> points = {{0, 10, 10, 1}, {1, 10, 10, 1}, {5, 10, 10, 1}, {121, 10, 10, 1}};
    const struct {
        int slot;
        int index;
    } cases[] = {{0, 0}, {1, 1}, {3, 1}, {5, 2}, {120, 2}, {121, 3}, {240, 3}, {-4, 0}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.slot);
        EXPECT_EQ(PointAtSlot(points, t.slot), t.index);
    }
    EXPECT_EQ(PointAtSlot({}, 10), -1);
    EXPECT_EQ(PointAtSlot({{7, 10, 10, 1}}, 2), 0); // before the first point: the first
}

TEST(MinuteChart, LayoutKeepsThePartsApartAndInside) {
    const struct {
        double width, height, label, text;
    } cases[] = {{280, 400, 40, 12}, {560, 800, 80, 24}, {100, 80, 40, 12}, {10, 10, 40, 12}};
    for (const auto& t : cases) {
        SCOPED_TRACE(testing::Message() << t.width << "x" << t.height);
        const ChartLayout l = LayoutChart(t.width, t.height, t.label, t.text);
        EXPECT_GE(l.price.width, 0);
        EXPECT_GE(l.price.height, 0);
        EXPECT_GE(l.volume.height, 0);
        EXPECT_DOUBLE_EQ(l.price.left, l.volume.left);
        EXPECT_DOUBLE_EQ(l.price.width, l.volume.width);
        if (t.width > 2 * t.label + 8) {
            EXPECT_GE(l.price.left, t.label);                       // the price labels fit on the left
            EXPECT_LE(l.price.Right(), t.width - t.label);          // the % labels on the right
            EXPECT_GE(l.price.top, t.text / 2);                     // the top label fits above
            EXPECT_LE(l.price.Bottom() + t.text / 2, l.volume.top); // the bottom one above the bars
            EXPECT_LE(l.volume.Bottom(), l.timeLabelTop);
            EXPECT_LE(l.timeLabelTop + t.text, t.height); // the time labels inside
            EXPECT_NEAR(l.volume.height, (l.price.height + l.volume.height) / 4, 1);
        }
    }
}

// A chart 480 pixels wide (two per slot) with a price area 200 high above 61 of bars.
ChartLayout TestLayout(double volumeHeight = 61) {
    ChartLayout l;
    l.price = {40, 10, 480, 200};
    l.volume = {40, 220, 480, volumeHeight};
    l.timeLabelTop = 283;
    return l;
}

TEST(MinuteChart, PlotPlacesTheScaleMarksAndTheGrid) {
    const PriceScale scale{10, 0.5};
    const MinuteChartPlot plot = PlotMinuteChart({{0, 10.2, 10.1, 5}}, scale, TestLayout());
    EXPECT_DOUBLE_EQ(plot.middle, 110);
    EXPECT_TRUE(plot.labelled);
    const struct {
        double y;
        const char* price;
        const char* change;
        ChartTone tone;
    } marks[] = {{10, "10.50", "+5.00%", ChartTone::Up},
                 {110, "10.00", "0.00%", ChartTone::Equal},
                 {210, "9.50", "-5.00%", ChartTone::Down}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(plot.marks[i].y, marks[i].y);
        EXPECT_EQ(plot.marks[i].priceText, marks[i].price);
        EXPECT_EQ(plot.marks[i].changeText, marks[i].change);
        EXPECT_EQ(plot.marks[i].tone, marks[i].tone);
    }
    // Quarters across the price area; 10:30, 11:30/13:00 and 14:00 down both areas.
    const ChartLine grid[] = {
        {{40, 60}, {520, 60}},   {{40, 160}, {520, 160}},  {{160, 10}, {160, 210}}, {{160, 220}, {160, 281}},
        {{280, 10}, {280, 210}}, {{280, 220}, {280, 281}}, {{400, 10}, {400, 210}}, {{400, 220}, {400, 281}},
    };
    ASSERT_EQ(plot.grid.size(), std::size(grid));
    for (size_t i = 0; i < std::size(grid); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(plot.grid[i].from.x, grid[i].from.x);
        EXPECT_DOUBLE_EQ(plot.grid[i].from.y, grid[i].from.y);
        EXPECT_DOUBLE_EQ(plot.grid[i].to.x, grid[i].to.x);
        EXPECT_DOUBLE_EQ(plot.grid[i].to.y, grid[i].to.y);
    }
    // No room for bars: the hours through the price area only.
    EXPECT_EQ(PlotMinuteChart({}, scale, TestLayout(0)).grid.size(), 5u);
    // Nothing to label without a close or a point; a price mark never reads below 0.
    EXPECT_FALSE(PlotMinuteChart({}, PriceScale{0, 1}, TestLayout()).labelled);
    EXPECT_TRUE(PlotMinuteChart({}, PriceScale{10, 1}, TestLayout()).labelled);
    EXPECT_EQ(PlotMinuteChart({}, PriceScale{0.3, 0.5}, TestLayout()).marks[2].priceText, "0.00");
}

TEST(MinuteChart, PlotDrawsPriceAndAverageThroughTheMinutes) {
    // A span of 1 over 200 pixels: 100 pixels a yuan from the middle at 110.
    const std::vector<ChartPoint> points = {{0, 10.5, 9.5, 1}, {120, 9.75, 10, 1}, {240, 11, 10.25, 1}};
    const MinuteChartPlot plot = PlotMinuteChart(points, PriceScale{10, 1}, TestLayout());
    const ChartXY price[] = {{40, 60}, {280, 135}, {520, 10}};
    const ChartXY average[] = {{40, 160}, {280, 110}, {520, 85}};
    ASSERT_EQ(plot.priceLine.size(), 3u);
    ASSERT_EQ(plot.averageLine.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(plot.priceLine[i].x, price[i].x);
        EXPECT_DOUBLE_EQ(plot.priceLine[i].y, price[i].y);
        EXPECT_DOUBLE_EQ(plot.averageLine[i].x, average[i].x);
        EXPECT_DOUBLE_EQ(plot.averageLine[i].y, average[i].y);
    }
}

TEST(MinuteChart, VolumeBarsAreWholePixelsToneByTheMinuteBefore) {
    // Ten pixels a slot: bars 7 wide (70%), centred on their slot; 61 high, the largest 60.
    ChartLayout layout = TestLayout();
    layout.price.width = layout.volume.width = 2400;
    const std::vector<ChartPoint> points = {
        {0, 10.1, 10, 100}, // above the previous close
        {1, 10.0, 10, 50},  // below the minute before
        {2, 10.0, 10, 0},   // nothing traded: no bar, yet the next minute compares with it
        {3, 10.0, 10, 25},  // as the minute before
        {4, 10.2, 10, 100},
    };
    const struct {
        double left, top, height;
        ChartTone tone;
    } expected[] = {{37, 221, 60, ChartTone::Up},
                    {47, 251, 30, ChartTone::Down},
                    {67, 266, 15, ChartTone::Equal},
                    {77, 221, 60, ChartTone::Up}};
    const std::vector<VolumeBar> bars = PlotMinuteChart(points, PriceScale{10, 1}, layout).bars;
    ASSERT_EQ(bars.size(), std::size(expected));
    for (size_t i = 0; i < bars.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(bars[i].bar.left, expected[i].left);
        EXPECT_DOUBLE_EQ(bars[i].bar.top, expected[i].top);
        EXPECT_DOUBLE_EQ(bars[i].bar.width, 7);
        EXPECT_DOUBLE_EQ(bars[i].bar.height, expected[i].height);
        EXPECT_DOUBLE_EQ(bars[i].bar.Bottom(), 281);
        EXPECT_EQ(bars[i].tone, expected[i].tone);
    }
    // Without a previous close the first minute compares with itself; a narrow plot's bars are a
    // pixel wide; no room or no trade: no bars.
    EXPECT_EQ(PlotMinuteChart(points, PriceScale{0, 1}, layout).bars.front().tone, ChartTone::Equal);
    EXPECT_DOUBLE_EQ(PlotMinuteChart(points, PriceScale{10, 1}, TestLayout()).bars.front().bar.width, 1);
    EXPECT_TRUE(PlotMinuteChart(points, PriceScale{10, 1}, TestLayout(0)).bars.empty());
    EXPECT_TRUE(PlotMinuteChart({{0, 10, 10, 0}, {1, 10.1, 10, 0}}, PriceScale{10, 1}, layout).bars.empty());
}

TEST(MinuteChart, TimeLabelsAtTheEndsAndTheLunchBreak) {
    const ChartArea price = TestLayout().price;
    EXPECT_DOUBLE_EQ(TimeLabelX(price, 0, 30), 40);  // 09:30 from the left end
    EXPECT_DOUBLE_EQ(TimeLabelX(price, 1, 70), 245); // 11:30/13:00 centred on 280
    EXPECT_DOUBLE_EQ(TimeLabelX(price, 2, 30), 490); // 15:00 up to the right end
}

TEST(MinuteChart, CrossHairReachesIntoTheBarsWhenThereAreAny) {
    const ChartPoint point{60, 10.5, 10, 1};
    const struct {
        double volumeHeight;
        double bottom;
    } cases[] = {{61, 281}, {0, 210}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.volumeHeight);
        const CrossHair cross = CrossHairAt(point, PriceScale{10, 1}, TestLayout(t.volumeHeight));
        EXPECT_DOUBLE_EQ(cross.vertical.from.x, 160);
        EXPECT_DOUBLE_EQ(cross.vertical.to.x, 160);
        EXPECT_DOUBLE_EQ(cross.vertical.from.y, 10);
        EXPECT_DOUBLE_EQ(cross.vertical.to.y, t.bottom);
        EXPECT_DOUBLE_EQ(cross.horizontal.from.x, 40);
        EXPECT_DOUBLE_EQ(cross.horizontal.to.x, 520);
        EXPECT_DOUBLE_EQ(cross.horizontal.from.y, 60);
        EXPECT_DOUBLE_EQ(cross.horizontal.to.y, 60);
    }
}

TEST(MinuteChart, ReadOutSitsOnTheHalfAwayFromTheCrossHair) {
    const ChartArea price = TestLayout().price; // 40 to 520, the middle at 280
    const struct {
        double x;
        size_t lines;
        double left, height;
    } cases[] = {
        {100, 1, 415, 14}, // a cross-hair on the left: the box ends 1 pixel inside the right
        {279, 2, 415, 26},
        {280, 1, 41, 14}, // from the middle on: at the left
        {500, 2, 41, 26},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.x);
        const ReadOutBox box = PlaceReadOut(price, t.x, 100, 12, t.lines);
        EXPECT_DOUBLE_EQ(box.frame.left, t.left);
        EXPECT_DOUBLE_EQ(box.frame.top, 11);
        EXPECT_DOUBLE_EQ(box.frame.width, 104);
        EXPECT_DOUBLE_EQ(box.frame.height, t.height);
        EXPECT_DOUBLE_EQ(box.text.x, t.left + 2);
        EXPECT_DOUBLE_EQ(box.text.y, 12);
    }
}

TEST(MinuteChart, ReadOutBreaksAfterThePrice) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"10:45  10.125  +1.25%  量 1234", {"10:45  10.125", "+1.25%  量 1234"}},
        {"10:45  10.125", {"10:45  10.125"}},
        {"10:45", {"10:45"}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.text);
        std::vector<std::string> lines;
        for (const wxString& line : SplitHoverText(wxString::FromUTF8(t.text)))
            lines.push_back(line.utf8_string());
        EXPECT_EQ(lines, t.lines);
    }
}

} // namespace
