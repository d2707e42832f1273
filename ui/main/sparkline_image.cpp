#include "ui/main/sparkline_image.h"

#include "ui/logic/minute_chart.h"

#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/pen.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

void DrawSparkline(wxGraphicsContext& gc, const std::vector<MinutePoint>& rows, double prevClose,
                   const SparklineColours& colours, double width, double height) {
    gc.SetAntialiasMode(wxANTIALIAS_DEFAULT);
    // Room for the line's width at the edges.
    const double left = 1, top = 1, w = std::max(0.0, width - 2), h = std::max(0.0, height - 2);
    const std::vector<ChartPoint> points = ChartPoints(rows);
    // The day's own range around the previous close: a quiet day still shows its shape (the
    // chart's floor of 1% would flatten it in a picture this small).
    PriceScale scale;
    scale.prevClose = prevClose > 0 ? prevClose : points.empty() ? 0 : points.front().price;
    for (const ChartPoint& p : points)
        scale.span = std::max(scale.span, std::fabs(p.price - scale.prevClose) * 1.1);
    scale.span = std::max(scale.span, scale.prevClose * 0.002);
    if (!(scale.span > 0))
        scale.span = 1;

    gc.SetPen(wxPen(wxColour(160, 160, 160), 1, wxPENSTYLE_DOT));
    gc.StrokeLine(left, top + h / 2, left + w, top + h / 2);
    if (points.empty())
        return;

    wxGraphicsPath path = gc.CreatePath();
    path.MoveToPoint(SlotX(points.front().slot, left, w), scale.Y(points.front().price, top, h));
    for (size_t i = 1; i < points.size(); ++i)
        path.AddLineToPoint(SlotX(points[i].slot, left, w), scale.Y(points[i].price, top, h));
    const double last = points.back().price;
    const wxColour& colour = last > scale.prevClose   ? colours.up
                             : last < scale.prevClose ? colours.down
                                                      : colours.equal;
    gc.SetPen(wxPen(colour, 1));
    gc.StrokePath(path);
}

wxBitmap SparklineBitmap(const std::vector<MinutePoint>& rows, double prevClose,
                         const SparklineColours& colours, const wxSize& size, double scale) {
    const int width = std::max(1, static_cast<int>(std::lround(size.x * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(size.y * scale)));
    wxImage image(width, height);
    image.InitAlpha();
    std::memset(image.GetAlpha(), 0, static_cast<size_t>(width) * static_cast<size_t>(height));
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        if (gc) {
            gc->Scale(scale, scale);
            DrawSparkline(*gc, rows, prevClose, colours, size.x, size.y);
        }
    } // the picture is in the image once the context has gone
    return wxBitmap(image, -1, scale);
}
