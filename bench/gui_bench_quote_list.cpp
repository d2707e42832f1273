// UpdateQuoteList for large watch lists, with the repaint it causes, under a real X display.
//   DISPLAY=:N bench/gui_bench_quote_list
#include "gui/form_main_test_access.h"
#include "market/quote_store.h"
#include "market/refresh_thread.h"
#include "store/settings.h"
#include "ui/main/form_main.h"
#include "ui/main/main_window_style.h"

#include "gui_bench_start.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/time.h>
#include <wx/utils.h>

#include <cstdlib>
#include <random>

namespace {

FormMain* g_frame = nullptr;

std::vector<StockQuote> MakeQuotes(int count, std::mt19937& rng) {
    std::uniform_real_distribution<double> move(-0.5, 0.5);
    std::vector<StockQuote> quotes(count);
    for (int i = 0; i < count; ++i) {
        StockQuote& q = quotes[i];
        q.code = wxString::Format("sh%06d", 600000 + i);
        q.name = wxString::FromUTF8("浦发银行");
        q.prevClose = 10 + i % 50;
        q.price = q.prevClose + move(rng);
        q.changePercent = (q.price - q.prevClose) / q.prevClose * 100;
    }
    return quotes;
}

void Pump() {
    while (wxTheApp->Pending())
        wxTheApp->Dispatch();
    wxTheApp->ProcessIdle();
}

void BM_UpdateQuoteList(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    std::mt19937 rng(42);
    // First fill: the rows are appended once; every refresh afterwards rewrites them in place.
    QuoteStore::Instance().Publish(MakeQuotes(rows, rng), "");
    g_frame->UpdateQuoteList();
    g_frame->Update();
    Pump();
    std::vector<std::vector<StockQuote>> rounds;
    for (int i = 0; i < 8; ++i)
        rounds.push_back(MakeQuotes(rows, rng));
    size_t round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QuoteStore::Instance().Publish(rounds[round++ % rounds.size()], "");
        state.ResumeTiming();
        g_frame->UpdateQuoteList();
        Pump(); // idle handlers: the list works out what it shows
        // The repaint, now rather than on GTK's next frame, so that it is inside the timing.
        FormMainTestAccess::QuoteList(*g_frame)->Update();
        g_frame->Update();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_UpdateQuoteList)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    for (const char* host :
         {"TICKORA_SINA_HOST", "TICKORA_NETEASE_HOST", "TICKORA_SUGGEST_HOST", "TICKORA_MAKER_HOST"})
        setenv(host, "127.0.0.1:1", 1);
    if (!StartGuiBench(argc, argv))
        return 1;
    wxImage::AddHandler(new wxPNGHandler);
    char folder[] = "/tmp/tickora-bench-XXXXXX";
    Settings::Install(std::make_unique<Settings>(std::string(mkdtemp(folder)) + "/Tickora.ini"));
    g_frame = new FormMain("Tickora", wxPoint(100, 100), wxSize(280, 800), MainWindowStyle(false, false));
    g_frame->Show();
    Pump();
    WaitForRefreshThreads();
    Pump();
    benchmark::RunSpecifiedBenchmarks();
    g_frame->Destroy();
    Pump();
    WaitForRefreshThreads();
    wxEntryCleanup();
    return 0;
}
