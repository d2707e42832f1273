// The sparkline's pixels: where the line and the previous close lie in a small picture.
#include "ui/logic/sparkline_raster.h"

#include <gtest/gtest.h>

namespace {

ChartPoint Point(int slot, double price) {
    ChartPoint p;
    p.slot = slot;
    p.price = p.average = price;
    return p;
}

// The rows the line covers in a column (any cover), top and bottom; -1 when none.
std::pair<int, int> RowsOf(const SparklineMask& mask, int column) {
    int first = -1, last = -1;
    for (int row = 0; row < mask.height; ++row)
        if (mask.line[static_cast<size_t>(row * mask.width + column)] > 0) {
            if (first < 0)
                first = row;
            last = row;
        }
    return {first, last};
}

TEST(SparklineRaster, ScaleSpansTheDaysLargestMoveWithAFloor) {
    const PriceScale quiet = SparklineScale({Point(0, 10), Point(1, 10.001)}, 10);
    EXPECT_DOUBLE_EQ(quiet.span, 10 * 0.002); // a still day stays a flat line in the middle
    const PriceScale moving = SparklineScale({Point(0, 10), Point(1, 9.5), Point(2, 10.2)}, 10);
    EXPECT_DOUBLE_EQ(moving.prevClose, 10);
    EXPECT_NEAR(moving.span, 0.55, 1e-9);                            // the fall of 0.5 with a tenth of room
    EXPECT_DOUBLE_EQ(SparklineScale({Point(0, 8)}, 0).prevClose, 8); // no previous close known
}

TEST(SparklineRaster, TheLineRunsFromTheOpenAtTheLeftToItsLastMinute) {
    // A rise from the close to the top of the scale over the morning, then nothing.
    const std::vector<ChartPoint> points = {Point(0, 10), Point(120, 11)};
    PriceScale scale;
    scale.prevClose = 10;
    scale.span = 1;
    const SparklineMask mask = RasterSparkline(points, scale, 60, 17, 1);
    ASSERT_EQ(mask.line.size(), 60u * 17u);
    // The open on the middle row at the left edge, the noon price at the top in the middle.
    const auto open = RowsOf(mask, 0);
    EXPECT_LE(open.first, 8);
    EXPECT_GE(open.second, 7);
    EXPECT_LE(open.second, 9);
    EXPECT_EQ(RowsOf(mask, 29).first, 0);
    // Rising all the way: no column's line lies below the one before it.
    for (int column = 1; column < 30; ++column)
        EXPECT_LE(RowsOf(mask, column).first, RowsOf(mask, column - 1).first) << column;
    // The afternoon has no line, only the previous close's dots on the middle row.
    EXPECT_EQ(RowsOf(mask, 45).first, -1);
    int dots = 0;
    for (int column = 0; column < 60; ++column)
        dots += mask.middle[static_cast<size_t>(8 * 60 + column)] != 0;
    EXPECT_GT(dots, 10);
    EXPECT_LT(dots, 60);
}

TEST(SparklineRaster, AFlatLineIsOneLineThickAndSmoothedBetweenRows) {
    PriceScale scale;
    scale.prevClose = 10;
    scale.span = 1;
    // Wherever it falls between rows, its cover adds up to its thickness.
    const std::vector<ChartPoint> points = {Point(0, 10.5), Point(240, 10.5)};
    for (const double thickness : {1.0, 2.0}) {
        SCOPED_TRACE(thickness);
        const SparklineMask mask = RasterSparkline(points, scale, 60 * static_cast<int>(thickness),
                                                   17 * static_cast<int>(thickness), thickness);
        const int column = mask.width / 2;
        int total = 0;
        for (int row = 0; row < mask.height; ++row)
            total += mask.line[static_cast<size_t>(row * mask.width + column)];
        EXPECT_NEAR(total, 255 * thickness, 2); // exactly the line's thickness of cover
        const auto rows = RowsOf(mask, column);
        EXPECT_LE(rows.second - rows.first, static_cast<int>(thickness)); // never more than one row extra
    }
}

TEST(SparklineRaster, EmptyAndTinyPicturesAreSafe) {
    PriceScale scale;
    scale.prevClose = 10;
    scale.span = 1;
    EXPECT_TRUE(RasterSparkline({Point(0, 10)}, scale, 0, 17, 1).line.empty());
    const SparklineMask none = RasterSparkline({}, scale, 60, 17, 1);
    EXPECT_EQ(RowsOf(none, 30).first, -1);
    const SparklineMask one = RasterSparkline({Point(240, 30)}, scale, 1, 1, 1); // far off the scale
    EXPECT_EQ(one.line.size(), 1u);
}

} // namespace
