#pragma once

#include "ui/logic/minute_chart.h"

#include <cstdint>
#include <vector>

// A sparkline drawn straight into its few pixels: a picture of 60 x 17 is too small for a
// general path renderer to pay off (stroking the day's 241 points costs far more than the picture).

// The sparkline's scale: symmetric around the previous close, as wide as the day's largest move
// with a little room, at least 0.2% of the close so that a still day is a flat line in the middle
// rather than noise. A previous close of 0 centres on the first price.
PriceScale SparklineScale(const std::vector<ChartPoint>& points, double prevClose);

// How much of each pixel (0 to 255, row by row from the top) the price line covers, and where the
// dotted previous-close line lies, for a picture of width x height pixels whose line is thickness
// pixels thick (the screen's scale). The line runs over the trading day's axis from the left edge
// (09:30) to the right edge (15:00); a minute's price is smoothed over the pixels it falls between.
struct SparklineMask {
    int width = 0, height = 0;
    std::vector<std::uint8_t> line;   // the price line's cover
    std::vector<std::uint8_t> middle; // 255 on the previous close's dots, 0 elsewhere
};
SparklineMask RasterSparkline(const std::vector<ChartPoint>& points, const PriceScale& scale, int width,
                              int height, double thickness);
