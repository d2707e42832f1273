// The main list's "走势" column against the simulator's minute lines.
#include "list_sparklines_test_access.h"
#include "main_window_fixture.h"
#include "market/minute_thread.h"
#include "quote_list_ctrl_test_access.h"
#include "screen_pixel.h"
#include "ui/main/list_sparklines.h"

#include <wx/frame.h>

#include <memory>

#include <string>

namespace {

// Every direction in one colour that nothing else in the list has, so that any pixel of it in a
// cell is the sparkline; timed refreshes off; an opaque window, so the screen shows what was drawn.
const std::string kColours =
    "[UI]\nUpColor=rgb(0, 160, 0)\nDownColor=rgb(0, 160, 0)\nEqualColor=rgb(0, 160, 0)\n"
    "Transparent=255\n";
const wxColour kLine(0, 160, 0);

class SparklineColumn : public MainWindow {
protected:
    void TearDown() override {
        MainWindow::TearDown();
        WaitForMinuteThreads();
    }
    void OpenList(const std::string& ini, int rows) {
        Open("[Preference]\nAutoRefresh=False\n" + kColours + ini);
        ASSERT_TRUE(WaitForRows(rows));
        ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
    }
    int MinuteRequests(const char* code = "") const {
        return sim_.Requests(std::string("GET /appstock/app/minute/query?code=") + code);
    }
    // How many pixels of a row's sparkline cell show the line: its green, or the green mixed with
    // the yellow background where the line is smoothed (never the grey of the middle line).
    int LinePixels(long row) {
        QuoteListCtrl* list = QuoteList();
        wxRect cell;
        if (!list->GetSubItemRect(row, kSparklineColumn, cell))
            return -1;
        const wxImage shown = ScreenArea(list, cell);
        int found = 0;
        for (int y = 0; y < shown.GetHeight(); ++y)
            for (int x = 0; x < shown.GetWidth(); ++x)
                found += shown.GetRed(x, y) < 200 && shown.GetGreen(x, y) > shown.GetRed(x, y) + 30;
        return found;
    }
    bool HasSparkline(const char* code) { return QuoteListCtrlTestAccess::HasSparkline(*QuoteList(), code); }
    void Redraw() {
        QuoteList()->Refresh();
        QuoteList()->Update();
        Pump(200);
    }
};

// The column on a bare list, told by the test whether the window is on the screen.
class ListSparklinesAlone : public ::testing::Test {
protected:
    void SetUp() override {
        wxTheApp->SetExitOnFrameDelete(false);
        ASSERT_TRUE(sim_.Ok());
        home_.Write("Tickora.ini", "[Column]\nShowSparkline=True\n" + kColours);
        Settings::Install(std::make_unique<Settings>(home_.File("Tickora.ini")));
        frame_ = new wxFrame(nullptr, wxID_ANY, "sparklines", wxPoint(100, 100), wxSize(400, 300));
        list_ = new QuoteListCtrl(frame_, wxID_ANY, wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_NONE);
        for (int column = 0; column < kQuoteListColumns; ++column)
            list_->InsertColumn(column, wxString::Format("c%d", column));
        frame_->Show();
        for (const char* code : {"sh600000", "sz000001", "sh601318"}) {
            StockQuote q;
            q.code = code;
            q.name = code;
            q.price = q.prevClose = 10;
            quotes_.push_back(q);
        }
        list_->ShowQuotes(quotes_);
    }
    void TearDown() override {
        column_.reset();
        frame_->Destroy();
        Pump(50);
        WaitForMinuteThreads();
        Settings::Destroy();
    }
    void MakeColumn() {
        column_ = std::make_unique<ListSparklines>(
            *list_, [this] { return onScreen_; },
            [this]() -> const std::vector<StockQuote>& { return quotes_; });
    }
    bool FetchOut() const { return ListSparklinesTestAccess::FetchOut(*column_); }
    int MinuteRequests() const { return sim_.Requests("GET /appstock/app/minute/query?code="); }

    TempHome home_;
    MarketSim sim_{home_.Path()};
    wxFrame* frame_ = nullptr;
    QuoteListCtrl* list_ = nullptr;
    std::vector<StockQuote> quotes_;
    bool onScreen_ = false;
    std::unique_ptr<ListSparklines> column_;
};

} // namespace

TEST_F(ListSparklinesAlone, FetchesOnlyWhileTheWindowIsOnTheScreen) {
    MakeColumn();
    column_->Update(quotes_);
    EXPECT_FALSE(FetchOut()); // off the screen: nothing asked

    onScreen_ = true;
    column_->Update(quotes_);
    EXPECT_TRUE(FetchOut());
    ASSERT_TRUE(WaitFor([&] { return !FetchOut(); }));
    for (const StockQuote& q : quotes_)
        EXPECT_TRUE(QuoteListCtrlTestAccess::HasSparkline(*list_, q.code)) << q.code;
    EXPECT_EQ(MinuteRequests(), 3);
    EXPECT_GE(column_->Width(), list_->FromDIP(60));

    // Switched off, the pictures go and nothing more is asked.
    Settings::Instance().SetShowSparkline(false);
    column_->Update(quotes_);
    EXPECT_FALSE(FetchOut());
    for (const StockQuote& q : quotes_)
        EXPECT_FALSE(QuoteListCtrlTestAccess::HasSparkline(*list_, q.code)) << q.code;
}

TEST_F(ListSparklinesAlone, GoneWhileItsFetchesRunNothingPostsToIt) {
    // Under the address sanitizer a fetch that posted to the column after it went would fail here.
    onScreen_ = true;
    MakeColumn();
    column_->Update(quotes_);
    ASSERT_TRUE(FetchOut());
    column_.reset();
    WaitForMinuteThreads();
    EXPECT_GE(MinuteRequests(), 1);
}

TEST_F(SparklineColumn, OffByDefaultItAsksForNoMinuteLine) {
    OpenList("[Stock]\nCode=sh600000,sz000001\n", 2);
    RefreshNow();
    Pump(300);
    EXPECT_EQ(QuoteList()->GetColumnWidth(kSparklineColumn), 0);
    EXPECT_EQ(MinuteRequests(), 0);
    EXPECT_FALSE(HasSparkline("sh600000"));
}

TEST_F(SparklineColumn, EachRowShowsItsDayInItsCellFetchedOnceAMinute) {
    sim_.SetMinuteTime("1500");
    OpenList("[Stock]\nCode=sh600000,sz000001\n[Column]\nShowSparkline=True\n", 2);
    QuoteListCtrl* list = QuoteList();
    ASSERT_TRUE(WaitFor([&] { return HasSparkline("sh600000") && HasSparkline("sz000001"); }));
    EXPECT_EQ(MinuteRequests("sh600000"), 1);
    EXPECT_EQ(MinuteRequests("sz000001"), 1);
    const int rowHeight = [&] {
        wxRect r;
        list->GetItemRect(0, r);
        return r.height;
    }();
    EXPECT_GE(list->GetColumnWidth(kSparklineColumn), list->FromDIP(60));
    Redraw();
    EXPECT_GT(LinePixels(0), 20);
    EXPECT_GT(LinePixels(1), 20);

    // A refresh within the minute draws from what there is and asks for nothing.
    RefreshNow();
    EXPECT_EQ(MinuteRequests(), 2);

    // Switched off: the pictures go, the rows keep their height.
    Settings::Instance().SetShowSparkline(false);
    frame_->ApplyOptions();
    EXPECT_EQ(list->GetColumnWidth(kSparklineColumn), 0);
    EXPECT_FALSE(HasSparkline("sh600000"));
    wxRect after;
    list->GetItemRect(0, after);
    EXPECT_EQ(after.height, rowHeight);
    RefreshNow();
    EXPECT_EQ(MinuteRequests(), 2);
}

TEST_F(SparklineColumn, OnlyTheRowsInViewAreFetched) {
    // Seven stocks in a window that shows about three rows.
    OpenList("[Stock]\nCode=sh000001,sz399001,sh600000,sz000792,sh601318,sz000002,sh510050\n"
             "[Column]\nShowSparkline=True\n[UI]\nHeight=150\n",
             7);
    QuoteListCtrl* list = QuoteList();
    // The batch has ended once the first picture is there and no fetch is out.
    ASSERT_TRUE(
        WaitFor([&] { return HasSparkline("sh000001") && !FormMainTestAccess::SparklineFetchOut(*frame_); }));
    const int perPage = list->GetCountPerPage();
    ASSERT_LT(perPage + 1, 7) << "the window shows every row";
    EXPECT_EQ(MinuteRequests(), perPage + 1); // the half row at the bottom too
    EXPECT_EQ(MinuteRequests("sh510050"), 0);
}

TEST_F(SparklineColumn, AFailedFetchLeavesTheQuotesAndTheStatusLineAlone) {
    sim_.SetFault("minute:404");
    OpenList("[Stock]\nCode=sh600000\n[Column]\nShowSparkline=True\n", 1);
    ASSERT_TRUE(WaitFor([&] { return MinuteRequests() == 1; }));
    ASSERT_TRUE(WaitFor([&] { return FormMainTestAccess::SparklineFetchOut(*frame_) == false; }));
    EXPECT_FALSE(HasSparkline("sh600000"));
    const int quotes = sim_.QuoteRequests();
    RefreshNow();
    EXPECT_GT(sim_.QuoteRequests(), quotes);
    EXPECT_EQ(Cell(QuoteList(), 0, 1), "600000");
    EXPECT_NE(FormMainTestAccess::StatusText(*frame_)->GetForegroundColour(), *wxRED);
}
