// Drawing the intraday chart: a whole day (241 minutes) with volume bars and the cross-hair, at
// the size the chart has in the default detail window and at twice that (a scale-2 screen).
//   DISPLAY=:N bench/gui_bench_minute_chart
#include "ui/logic/minute_chart.h"
#include "ui/main/minute_chart_panel.h"

#include "gui_bench_start.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/settings.h>

#include <cstdlib>
#include <memory>
#include <random>

namespace {

MinuteChartView WholeDay() {
    std::mt19937 rng(7);
    std::normal_distribution<double> step(0.0, 0.01);
    std::uniform_real_distribution<double> lots(100, 5000);
    std::vector<MinutePoint> rows;
    double price = 10, volume = 0, amount = 0;
    for (int slot = 0; slot < kMinuteSlots; ++slot) {
        price = std::max(0.01, price + step(rng));
        const double traded = lots(rng);
        volume += traded;
        amount += traded * 100 * price;
        rows.push_back({SlotMinute(slot), price, volume, amount});
    }
    MinuteChartView view;
    view.points = ChartPoints(rows);
    view.prevClose = 10;
    view.scale = ScaleFor(view.points, view.prevClose);
    view.background = wxColour(232, 234, 191);
    view.hoverIndex = 100;
    view.font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    return view;
}

// The day at a chart width (the font grows with it, as on a scale-2 screen), with its label
// column measured on dc as the panel measures it once per scale.
MinuteChartView WholeDayAt(int width, wxMemoryDC& dc) {
    MinuteChartView view = WholeDay();
    view.font.SetFractionalPointSize(view.font.GetFractionalPointSize() * width / 270);
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    MeasureLabels(*gc, view);
    return view;
}

// A frame as the panel paints it: a context on the target, the labels' widths (measured already
// unless newScale), the chart. The label column is measured once, as the panel does per scale.
void DrawFrames(benchmark::State& state, bool newScale) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    wxBitmap bitmap(width, height, 24);
    wxMemoryDC dc(bitmap);
    MinuteChartView view = WholeDayAt(width, dc);
    for (auto _ : state) {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        if (newScale)
            view.widths.measured = false;
        MeasureLabelWidths(*gc, view);
        DrawMinuteChart(*gc, view, width, height);
        gc->Flush();
    }
    dc.SelectObject(wxNullBitmap);
    state.SetLabel(std::to_string(view.points.size()) + " points");
}

// A paint of the whole chart (a new line, a refresh within the day's range, a new size).
void BM_DrawMinuteChart(benchmark::State& state) {
    DrawFrames(state, false);
}
// A paint after the scale changed: the labels' widths are measured again.
void BM_DrawMinuteChartNewScale(benchmark::State& state) {
    DrawFrames(state, true);
}
// A paint while the pointer moves: the panel copies the chart it drew last (its layer) and draws
// the cross-hair and its read-out over it, at another minute each time.
void BM_MoveCrossHair(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    wxBitmap layer(width, height, 24);
    MinuteChartView view;
    {
        wxMemoryDC dc(layer);
        view = WholeDayAt(width, dc);
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        DrawMinuteChartLayer(*gc, view, width, height);
    }
    wxBitmap window(width, height, 24);
    wxMemoryDC dc(window);
    int minute = 0;
    for (auto _ : state) {
        view.hoverIndex = minute++ % static_cast<int>(view.points.size());
        dc.DrawBitmap(layer, 0, 0);
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        DrawMinuteChartOverlay(*gc, view, width, height);
        gc->Flush();
    }
    dc.SelectObject(wxNullBitmap);
}
// The chart page of the default 280 x 500 window, and the same at scale 2.
BENCHMARK(BM_MoveCrossHair)->Args({270, 440})->Args({540, 880})->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_DrawMinuteChart)
    ->Args({270, 440})
    ->Args({540, 880})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(BM_DrawMinuteChartNewScale)
    ->Args({270, 440})
    ->Args({540, 880})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    if (!StartGuiBench(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    wxEntryCleanup();
    return 0;
}
