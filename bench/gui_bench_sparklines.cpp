// The main list's "走势" column: fifty visible rows whose minute lines all changed (the worst
// refresh), drawn into their pictures and repainted, under a real X display tall enough for
// fifty rows:
//   xvfb-run -a -s "-screen 0 1280x1400x24" bench/gui_bench_sparklines
#include "ui/logic/minute_chart.h"
#include "ui/logic/quote_rows.h"
#include "ui/main/quote_list_ctrl.h"
#include "ui/main/sparkline_image.h"

#include "gui_bench_start.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdlib>
#include <random>

namespace {

constexpr int kRows = 50;

struct Day {
    StockQuote quote;
    std::vector<MinutePoint> rows;
};

// A whole day (241 minutes) for each stock, each a walk of its own.
std::vector<Day> MakeDays(std::mt19937& rng) {
    std::normal_distribution<double> step(0.0, 0.02);
    std::vector<Day> days(kRows);
    for (int i = 0; i < kRows; ++i) {
        Day& d = days[static_cast<size_t>(i)];
        d.quote.code = wxString::Format("sh%06d", 600000 + i);
        d.quote.name = wxString::FromUTF8("浦发银行");
        d.quote.prevClose = 10 + i % 7;
        double price = d.quote.prevClose, volume = 0;
        for (int slot = 0; slot < kMinuteSlots; ++slot) {
            price = std::max(0.01, price + step(rng));
            volume += 100;
            d.rows.push_back({SlotMinute(slot), price, volume, volume * 100 * price});
        }
        d.quote.price = price;
        d.quote.changePercent = (price - d.quote.prevClose) / d.quote.prevClose * 100;
    }
    return days;
}

void Pump() {
    while (wxTheApp->Pending())
        wxTheApp->Dispatch();
    wxTheApp->ProcessIdle();
}

QuoteListCtrl* g_list = nullptr;

// Drawing the fifty pictures alone.
void BM_SparklinePictures(benchmark::State& state) {
    std::mt19937 rng(3);
    const std::vector<Day> days = MakeDays(rng);
    const SparklineColours colours;
    const wxSize size(60, g_list->GetCharHeight());
    for (auto _ : state) {
        for (const Day& d : days)
            benchmark::DoNotOptimize(SparklineBitmap(d.rows, d.quote.prevClose, colours, size, 1.0));
    }
}
BENCHMARK(BM_SparklinePictures)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The pictures, handed to the list, and the list repainted with its fifty rows.
void BM_SparklineColumn(benchmark::State& state) {
    std::mt19937 rng(5);
    std::vector<std::vector<Day>> rounds;
    for (int i = 0; i < 4; ++i)
        rounds.push_back(MakeDays(rng));
    std::vector<StockQuote> quotes;
    for (const Day& d : rounds[0])
        quotes.push_back(d.quote);
    g_list->ShowQuotes(quotes);
    const SparklineColours colours;
    const wxSize size(60, g_list->GetCharHeight());
    size_t round = 0;
    for (auto _ : state) {
        for (const Day& d : rounds[round++ % rounds.size()])
            g_list->SetSparkline(d.quote.code,
                                 SparklineBitmap(d.rows, d.quote.prevClose, colours, size, 1.0));
        Pump();
        g_list->Update();
    }
    const long shown = g_list->GetCountPerPage();
    state.SetLabel(std::to_string(shown) + " rows in view");
    if (shown < kRows)
        state.SkipWithError("the display is too small for fifty rows");
}
BENCHMARK(BM_SparklineColumn)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    if (!StartGuiBench(argc, argv))
        return 1;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Tickora", wxPoint(0, 0), wxSize(420, 1360));
    g_list = new QuoteListCtrl(frame, wxID_ANY, wxLC_REPORT | wxLC_SINGLE_SEL);
    const char* const headers[kQuoteListColumns] = {"",     "代码",     "简称",     "价格",  "涨幅%", "持仓",
                                                    "市值", "今日盈亏", "持有盈亏", "盈亏%", "走势"};
    for (int i = 0; i < kQuoteListColumns; ++i)
        g_list->InsertColumn(i, wxString::FromUTF8(headers[i]));
    const int widths[kQuoteListColumns] = {0, 60, 70, 70, 60, 0, 0, 0, 0, 0, 72};
    for (int i = 0; i < kQuoteListColumns; ++i)
        g_list->SetColumnWidth(i, widths[i]);
    frame->Show();
    Pump();
    benchmark::RunSpecifiedBenchmarks();
    frame->Destroy();
    Pump();
    wxEntryCleanup();
    return 0;
}
