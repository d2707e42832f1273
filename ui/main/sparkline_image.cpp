/*
 * Draws today's minute prices as a small bitmap. It scales the logical size to device pixels,
 * rasterizes the points into a line mask and a middle-dot mask, then colours every pixel from the
 * two masks.
 */
#include "ui/main/sparkline_image.h"

#include "ui/logic/minute_chart.h"
#include "ui/logic/sparkline_raster.h"

#include <wx/image.h>

#include <algorithm>
#include <cmath>

wxBitmap SparklineBitmap(const std::vector<MinutePoint>& rows, double prevClose,
                         const SparklineColours& colours, const wxSize& size, double scale) {
    // For example, a 60×16 logical size at scale 2 gives a 120×32 image, and never less than 1×1.
    const int width = std::max(1, static_cast<int>(std::lround(size.x * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(size.y * scale)));
    const std::vector<ChartPoint> points = ChartPoints(rows);
    const PriceScale priceScale = SparklineScale(points, prevClose);
    const SparklineMask mask = RasterSparkline(points, priceScale, width, height, scale);

    // With no points the last price is the previous close itself, so the equal colour is chosen.
    const double last = points.empty() ? priceScale.prevClose : points.back().price;
    const wxColour& line = last > priceScale.prevClose   ? colours.up
                           : last < priceScale.prevClose ? colours.down
                                                         : colours.equal;
    const unsigned lineRgb[3] = {line.Red(), line.Green(), line.Blue()};
    constexpr unsigned kDotGrey = 160;
    wxImage image(width, height, false);
    image.InitAlpha();
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    for (size_t i = 0; i < mask.line.size(); ++i) {
        const unsigned cover = mask.line[i];
        // Away from the dotted middle the pixel takes the line colour, and the line's coverage
        // becomes its alpha.
        if (mask.middle[i] == 0) {
            for (int c = 0; c < 3; ++c)
                rgb[3 * i + c] = static_cast<unsigned char>(lineRgb[c]);
            alpha[i] = static_cast<unsigned char>(cover);
        } else {
            // The line over a dot mixes with its grey.
            for (int c = 0; c < 3; ++c)
                rgb[3 * i + c] =
                    static_cast<unsigned char>((lineRgb[c] * cover + kDotGrey * (255 - cover)) / 255);
            // Dot pixels are opaque; where coverage is 0 they are plain grey 160.
            alpha[i] = 255;
        }
    }
    // Passing the scale keeps the bitmap's logical size equal to size.
    return wxBitmap(image, -1, scale);
}
