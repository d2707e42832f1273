// The intraday chart's painter draws its parts where the laid-out chart (PlotMinuteChart) puts
// them, in their colours.
#include "ui/logic/minute_chart.h"
#include "ui/main/minute_chart_panel.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const wxColour kUp(200, 0, 40), kDown(0, 140, 60), kEqual(20, 20, 90);

// Five minutes from 09:40 (away from the frames and the hour lines): up, down, nothing traded,
// unchanged, up.
MinuteChartView FiveMinutes() {
    const double prices[] = {10.10, 10.00, 10.00, 10.00, 10.20};
    const double lots[] = {100, 50, 0, 25, 100};
    std::vector<MinutePoint> rows;
    double volume = 0;
    for (int i = 0; i < 5; ++i) {
        volume += lots[i];
        rows.push_back({SlotMinute(10 + i), prices[i], volume, volume * 100 * prices[i]});
    }
    MinuteChartView view;
    view.points = ChartPoints(rows);
    view.prevClose = 10;
    view.scale = ScaleFor(view.points, view.prevClose);
    view.up = kUp;
    view.down = kDown;
    view.equal = kEqual;
    view.background = *wxWHITE;
    view.font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    return view;
}

// The chart drawn as the panel draws it: the labels measured, the layer, then the overlay.
wxImage Draw(MinuteChartView& view, int width, int height) {
    wxBitmap bitmap(width, height, 24);
    wxMemoryDC dc(bitmap);
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        MeasureLabels(*gc, view);
        DrawMinuteChartLayer(*gc, view, width, height);
        DrawMinuteChartOverlay(*gc, view, width, height);
    }
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

wxColour Pixel(const wxImage& image, double x, double y) {
    const int px = static_cast<int>(std::floor(x)), py = static_cast<int>(std::floor(y));
    return wxColour(image.GetRed(px, py), image.GetGreen(px, py), image.GetBlue(px, py));
}

std::string Css(const wxColour& colour) {
    return colour.GetAsString(wxC2S_CSS_SYNTAX).ToStdString();
}

TEST(MinuteChartDrawing, BarsAndTheLastPointAreWhereThePlotPutsThem) {
    MinuteChartView view = FiveMinutes();
    const int width = 900, height = 500;
    const wxImage image = Draw(view, width, height);
    const MinuteChartPlot plot = PlotMinuteChart(
        view.points, view.scale, LayoutChart(width, height, view.labelWidth, view.textHeight));

    const wxColour tones[] = {kUp, kDown, kEqual};
    ASSERT_EQ(plot.bars.size(), 4u);
    for (const VolumeBar& bar : plot.bars) {
        SCOPED_TRACE(bar.bar.left);
        ASSERT_GE(bar.bar.width, 2); // a middle that is the bar's own
        const wxColour expected = tones[static_cast<int>(bar.tone)];
        EXPECT_EQ(Css(Pixel(image, bar.bar.left + bar.bar.width / 2, bar.bar.top + bar.bar.height / 2)),
                  Css(expected));
        // Right above the bar: nothing of it.
        EXPECT_EQ(Css(Pixel(image, bar.bar.left + bar.bar.width / 2, bar.bar.top - 2)), Css(*wxWHITE));
    }
    // The dot on the last point, in the price line's colour.
    const ChartXY last = plot.priceLine.back();
    EXPECT_EQ(Css(Pixel(image, last.x, last.y)), Css(kEqual));
    // Past the last minute the plot is empty.
    EXPECT_EQ(Css(Pixel(image, plot.layout.price.Right() - 40, last.y)), Css(*wxWHITE));
}

// What a hover adds to the chart: the cross-hair's two lines through the point (the vertical one
// on into the bars' area) and the read-out at the top of the plot's other half; nothing else.
TEST(MinuteChartDrawing, HoverAddsTheCrossHairAndTheReadOutOnly) {
    MinuteChartView view = FiveMinutes();
    const int width = 900, height = 500;
    const wxImage plain = Draw(view, width, height);
    view.hoverIndex = 4; // near the left end
    const wxImage hovered = Draw(view, width, height);
    const ChartLayout layout = LayoutChart(width, height, view.labelWidth, view.textHeight);
    const ChartArea& p = layout.price;
    const CrossHair cross = CrossHairAt(view.points[4], view.scale, layout);

    int inBox = 0, belowPrices = 0, elsewhere = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t at = (static_cast<size_t>(y) * width + x) * 3;
            if (std::equal(plain.GetData() + at, plain.GetData() + at + 3, hovered.GetData() + at))
                continue;
            const double cx = x + 0.5, cy = y + 0.5;
            const bool box = cx > p.left + p.width / 2 && cy < p.top + 2 * view.textHeight + 4;
            const bool vertical = std::fabs(cx - cross.vertical.from.x) <= 1.5 && cy >= p.top - 1 &&
                                  cy <= cross.vertical.to.y + 1;
            const bool horizontal =
                std::fabs(cy - cross.horizontal.from.y) <= 1.5 && cx >= p.left - 1 && cx <= p.Right() + 1;
            inBox += box;
            belowPrices += vertical && cy > p.Bottom() + 1;
            elsewhere += !box && !vertical && !horizontal;
        }
    EXPECT_GT(inBox, 0);
    EXPECT_GT(belowPrices, 0);
    EXPECT_EQ(elsewhere, 0);
}

} // namespace
