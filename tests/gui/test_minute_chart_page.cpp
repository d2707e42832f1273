// The detail window's "分时" page against the simulator's minute line.
#include "base/quote_format.h"
#include "base/ui_text.h"
#include "form_detail_test_access.h"
#include "main_window_fixture.h"
#include "market/minute_thread.h"
#include "market/trade_date.h"
#include "minute_chart_panel_test_access.h"
#include "screen_pixel.h"
#include "ui/main/form_detail.h"
#include "ui/main/minute_chart_panel.h"

#include <wx/notebook.h>

#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

// Timed refreshes off; the unchanged colour (the price line's) one that nothing else on the chart
// has; an opaque window, so that the screen shows the colours as drawn.
const char* const kIni = "[Stock]\nCode=sh600000\n[Preference]\nAutoRefresh=False\n"
                         "[UI]\nEqualColor=rgb(0, 160, 0)\nTransparent=255\n";
const wxColour kLine(0, 160, 0);

class MinuteChartPage : public MainWindow {
protected:
    void TearDown() override {
        MainWindow::TearDown();
        WaitForMinuteThreads();
    }
    // The detail window of the one stock on its "分时" page, once the line has arrived. The
    // windows see 10:00 Beijing time of today as now, before the end of every line the tests
    // ask for: today's quote then moves no minute after it (a line that ends before now's minute
    // is carried on to it with the quote's price).
    void OpenChart(size_t points) {
        Open(kIni);
        const std::time_t now = std::time(nullptr);
        FormMainTestAccess::SetUtcClock(*frame_, now - BeijingSecondOfDay(now) + 10 * 3600);
        ASSERT_TRUE(WaitForRows(1));
        ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
        Pump(100);
        QuoteList()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        frame_->ShowDetailsCommand();
        detail_ = frame_->GetDetailWindow();
        ASSERT_NE(detail_, nullptr);
        ASSERT_TRUE(WaitFor([&] { return detail_->GetPlacer().HasSettled(); }));
        FormDetailTestAccess::Notebook(*detail_)->SetSelection(1);
        chart_ = FormDetailTestAccess::MinuteChart(*detail_);
        ASSERT_TRUE(WaitFor([&] { return PointCount() == points; }));
        ASSERT_TRUE(WaitFor([&] { return chart_->IsShownOnScreen() && chart_->GetClientSize().y > 100; }));
        chart_->Refresh();
        chart_->Update();
        Pump(200);
    }
    // The simulator's answer, fetched as the program does (the test's own copy).
    MinuteAnswer SimulatorLine() {
        HttpNetworkOptions direct;
        direct.directCall = true;
        return FetchMinuteLine("sh600000", direct).answer;
    }
    void Hover(const wxPoint& at) {
        wxMouseEvent motion(wxEVT_MOTION);
        motion.SetPosition(at);
        motion.SetEventObject(chart_);
        chart_->GetEventHandler()->ProcessEvent(motion);
    }
    size_t PointCount() const { return MinuteChartPanelTestAccess::PointCount(*chart_); }
    wxString Note() const { return MinuteChartPanelTestAccess::Note(*chart_); }
    wxString HoverText() const { return MinuteChartPanelTestAccess::HoverText(*chart_); }
    wxPoint PointPosition(int index) const {
        return MinuteChartPanelTestAccess::PointPosition(*chart_, index);
    }
    FormDetail* detail_ = nullptr;
    MinuteChartPanel* chart_ = nullptr;
};

} // namespace

TEST_F(MinuteChartPage, DrawsThePriceLineToItsLastPoint) {
    sim_.SetMinuteTime("1045");
    OpenChart(76); // 09:30 to 10:45
    EXPECT_EQ(sim_.Requests("GET /appstock/app/minute/query?code=sh600000"), 1);
    const wxPoint last = PointPosition(75);
    ASSERT_NE(last, wxDefaultPosition);
    // Ten o'clock sits a fifth of the way between the plot's ends (the close is at the right).
    const wxPoint open = PointPosition(0);
    EXPECT_LT(open.x, last.x);
    EXPECT_LT(last.x, chart_->GetClientSize().x / 2);
    const wxColour pixel = ScreenPixel(chart_, last);
    EXPECT_EQ(pixel.GetRGB(), kLine.GetRGB()) << pixel.GetAsString(wxC2S_CSS_SYNTAX);
    // Where no line is (the plot's far right, past the last minute), the line's colour is not.
    const wxColour empty = ScreenPixel(chart_, wxPoint(chart_->GetClientSize().x - 70, last.y));
    EXPECT_NE(empty.GetRGB(), kLine.GetRGB());
}

TEST_F(MinuteChartPage, CrossHairReadsTheMinuteUnderThePointer) {
    sim_.SetMinuteTime("1500");
    OpenChart(241);
    const MinuteAnswer line = SimulatorLine();
    ASSERT_EQ(line.points.size(), 241u);
    const double prevClose = QuoteStore::Instance().GetQuotes().at(0).prevClose;

    // 10:00 is the 31st row; its volume is its running sum less the one before.
    Hover(PointPosition(30));
    const MinutePoint& row = line.points[30];
    const double volume = row.cumulativeVolume - line.points[29].cumulativeVolume;
    const double change = (row.price - prevClose) / prevClose * 100;
    char percent[32];
    std::snprintf(percent, sizeof percent, "%+.2f%%", change);
    const wxString text = HoverText();
    EXPECT_TRUE(text.StartsWith("10:00  " + FormatPrice(row.price) + "  ")) << text;
    EXPECT_NE(text.Find(wxString::FromUTF8("量 ") + wxString::Format("%.0f", volume)), wxNOT_FOUND) << text;
    if (std::fabs(change) >= 0.005) {
        EXPECT_NE(text.Find(percent), wxNOT_FOUND) << text << " " << percent;
    }

    // The afternoon's first minute lies right after the lunch break.
    Hover(PointPosition(121));
    EXPECT_TRUE(HoverText().StartsWith("13:01  ")) << HoverText();

    wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
    leave.SetEventObject(chart_);
    chart_->GetEventHandler()->ProcessEvent(leave);
    EXPECT_EQ(HoverText(), "");
}

TEST_F(MinuteChartPage, AFailedMinuteFetchLeavesTheQuoteRefreshAlone) {
    sim_.SetMinuteTime("1045");
    OpenChart(76);
    FormDetailTestAccess::SetMinuteInterval(*detail_, 0);
    sim_.SetFault("minute:404");
    const int minuteRequests = sim_.Requests("GET /appstock/app/minute/query");

    RefreshNow();
    ASSERT_TRUE(WaitFor([&] { return !Note().empty(); }));
    EXPECT_EQ(sim_.Requests("GET /appstock/app/minute/query"), minuteRequests + 1);
    // The chart keeps its line and says it is not current; the quotes went on as usual.
    EXPECT_GE(PointCount(), 76u); // a refresh in the session may add the current minute
    const wxStaticText* status = FormMainTestAccess::StatusText(*frame_);
    EXPECT_EQ(status->GetForegroundColour(), *wxBLACK) << status->GetLabel();
    EXPECT_EQ(QuoteStore::Instance().GetLastError(), "");
    EXPECT_EQ(FormDetailTestAccess::StatusText(*detail_)->GetForegroundColour(), *wxBLACK);
    EXPECT_EQ(FormDetailTestAccess::StatusText(*detail_)->GetLabel().Find(Note()), wxNOT_FOUND);

    // The next good answer clears the note.
    sim_.SetFault("none");
    RefreshNow();
    ASSERT_TRUE(WaitFor([&] { return Note().empty(); }));
    EXPECT_GE(PointCount(), 76u); // a refresh in the session may add the current minute
}

// A line of another day says whose it is and is drawn around that day's previous close; today's
// quote neither re-centres it nor moves its newest point.
TEST_F(MinuteChartPage, ALineOfAnotherDayIsNotMixedWithTodaysQuote) {
    sim_.SetDate("2025-12-16"); // a closed market: the quotes and the whole minute line of that day
    OpenChart(241);
    EXPECT_EQ(Note(), T("12-16 的分时"));
    const MinuteAnswer line = SimulatorLine();
    ASSERT_EQ(line.points.size(), 241u);
    const StockQuote quote = QuoteStore::Instance().GetQuotes().at(0);
    ASSERT_EQ(quote.tradeDate, (TradeDate{2025, 12, 16}));
    Hover(PointPosition(0));
    EXPECT_NE(HoverText().Find("  " + ChangeText(line.points[0].price, quote.prevClose) + "  "), wxNOT_FOUND)
        << HoverText();

    // Today's quote, with a previous close far from the line: the line is drawn around its own
    // first price, and its last minute keeps its price.
    StockQuote today = quote;
    today.tradeDate = BeijingDateOf(std::time(nullptr));
    today.prevClose = quote.prevClose * 2;
    today.price = quote.price * 2;
    QuoteStore::Instance().Publish({today}, "");
    frame_->UpdateQuoteList();
    EXPECT_EQ(PointCount(), 241u);
    Hover(PointPosition(0));
    EXPECT_TRUE(HoverText().StartsWith("09:30  " + FormatPrice(line.points[0].price) + "  0.00%  "))
        << HoverText();
    Hover(PointPosition(240));
    EXPECT_TRUE(HoverText().StartsWith("15:00  " + FormatPrice(line.points[240].price) + "  "))
        << HoverText();
}
