#include "ui/logic/sparkline_raster.h"

#include <algorithm>
#include <cmath>

PriceScale SparklineScale(const std::vector<ChartPoint>& points, double prevClose) {
    PriceScale scale;
    scale.prevClose = prevClose > 0 ? prevClose : points.empty() ? 0 : points.front().price;
    for (const ChartPoint& p : points)
        scale.span = std::max(scale.span, std::fabs(p.price - scale.prevClose) * 1.1);
    scale.span = std::max(scale.span, scale.prevClose * 0.002);
    if (!(scale.span > 0))
        scale.span = 1;
    return scale;
}

SparklineMask RasterSparkline(const std::vector<ChartPoint>& points, const PriceScale& scale, int width,
                              int height, double thickness) {
    SparklineMask mask;
    mask.width = std::max(0, width);
    mask.height = std::max(0, height);
    const size_t cells = static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height);
    mask.line.assign(cells, 0);
    mask.middle.assign(cells, 0);
    if (cells == 0)
        return mask;
    const double half = std::max(1.0, thickness) / 2;
    // Pixel centres: x from half to width - half, y (continuous, rows' centres at r + 0.5) inside
    // the thickness from the edges.
    const double left = half, plotWidth = std::max(0.0, width - 2 * half);
    const double top = half, plotHeight = std::max(0.0, height - 2 * half);

    // The previous close: one dot in three on the middle row(s).
    const double middle = top + plotHeight / 2;
    const int dotRow = std::clamp(static_cast<int>(std::floor(middle)), 0, mask.height - 1);
    const int dotStep = std::max(3, static_cast<int>(std::lround(3 * half * 2)));
    for (int x = 0; x < mask.width; ++x)
        if (x % dotStep < std::max(1, static_cast<int>(std::lround(half * 2))))
            mask.middle[static_cast<size_t>(dotRow) * static_cast<size_t>(mask.width) +
                        static_cast<size_t>(x)] = 255;
    if (points.empty())
        return mask;

    std::vector<double> xs(points.size()), ys(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        xs[i] = SlotX(points[i].slot, left, plotWidth);
        ys[i] = scale.Y(points[i].price, top, plotHeight);
    }
    // The line's y where it crosses x (held at its ends outside them).
    auto yAt = [&](double x) {
        if (x <= xs.front())
            return ys.front();
        if (x >= xs.back())
            return ys.back();
        const size_t i = static_cast<size_t>(std::upper_bound(xs.begin(), xs.end(), x) - xs.begin());
        const double t = xs[i] == xs[i - 1] ? 1 : (x - xs[i - 1]) / (xs[i] - xs[i - 1]);
        return ys[i - 1] + (ys[i] - ys[i - 1]) * t;
    };
    const double firstX = xs.front() - half, lastX = xs.back() + half;
    size_t next = 0; // the first point not left of the column
    for (int column = 0; column < mask.width; ++column) {
        // The strip of x the column's pixels stand for, widened by the line's thickness.
        const double from = std::max(column + 0.5 - half, xs.front());
        const double to = std::min(column + 0.5 + half, xs.back());
        if (column + 1 <= firstX || column >= lastX)
            continue;
        double low = yAt(from), high = low;
        low = std::min(low, yAt(to));
        high = std::max(high, yAt(to));
        while (next < xs.size() && xs[next] < from)
            ++next;
        for (size_t i = next; i < xs.size() && xs[i] <= to; ++i) {
            low = std::min(low, ys[i]);
            high = std::max(high, ys[i]);
        }
        // The span of the line in this column, as thick as the line, cut into the rows it covers.
        const double spanTop = low - half, spanBottom = high + half;
        const int firstRow = std::max(0, static_cast<int>(std::floor(spanTop)));
        const int lastRow = std::min(mask.height - 1, static_cast<int>(std::ceil(spanBottom)) - 1);
        for (int row = firstRow; row <= lastRow; ++row) {
            const double cover = std::min<double>(row + 1, spanBottom) - std::max<double>(row, spanTop);
            const auto value = static_cast<std::uint8_t>(std::lround(std::clamp(cover, 0.0, 1.0) * 255));
            std::uint8_t& cell = mask.line[static_cast<size_t>(row) * static_cast<size_t>(mask.width) +
                                           static_cast<size_t>(column)];
            cell = std::max(cell, value);
        }
    }
    return mask;
}
