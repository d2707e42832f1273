/*
 * Checks the main window's quote list and status area: cell text and row colours, column widths on
 * first run versus stored ones, the error state of a failed refresh, applying options, refused
 * column drags, closing during a hung fetch and the holiday refresh rule. Each test opens the
 * window with a settings text, waits for rows and for refresh threads to finish, then reads
 * widgets through FormMainTestAccess and QuoteListCtrlTestAccess. Quotes come from the fixture's
 * simulator, sim_, or are published into QuoteStore by hand. Tests that close the window clear
 * frame_ and pump events before reading Tickora.ini from the test home.
 */
#include "main_window_fixture.h"
#include "quote_list_ctrl_test_access.h"
#include "ui/common/app_events.h"

#include <gtest/gtest.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>

namespace {

// Only this prefix is compared, because the rest of a successful status label holds the refresh
// time.
const wxString kStatusPrefix = wxString::FromUTF8("刷新时间: ");

} // namespace

TEST_F(MainWindow, ShowsTheWatchListWithColouredRows) {
    Open("[Stock]\nCode=sh000001,sz399001,sh600000,sz000792\n");
    wxListCtrl* list = QuoteList();
    ASSERT_TRUE(WaitForRows(4));
    EXPECT_EQ(Cell(list, 2, 0), "sh600000");
    EXPECT_EQ(Cell(list, 2, 1), "600000");
    EXPECT_EQ(Cell(list, 2, 2), wxString::FromUTF8("浦发银行"));
    EXPECT_EQ(Cell(list, 0, 2), wxString::FromUTF8("上证指数"));
    // Row 3 is sz000792, whose price and change both show as 0.00.
    EXPECT_EQ(Cell(list, 3, 3), "0.00"); // the suspended share has no price
    EXPECT_EQ(Cell(list, 3, 4), "0.00");
    EXPECT_TRUE(FormMainTestAccess::StatusText(*frame_)->GetLabel().StartsWith(kStatusPrefix));
    EXPECT_EQ(FormMainTestAccess::StatusText(*frame_)->GetForegroundColour(), *wxBLACK);
    EXPECT_FALSE(FormMainTestAccess::AdjustSettingsLink(*frame_)->IsShown());

    const auto quotes = QuoteStore::Instance().GetQuotes();
    ASSERT_EQ(quotes.size(), 4u);
    for (long row = 0; row < 4; ++row) {
        const double change = quotes[row].changePercent;
        // Red for a rise, blue for a fall, black for no change; for example, -0.5 gives blue.
        const wxColour expected = change > 0 ? *wxRED : (change < 0 ? *wxBLUE : *wxBLACK);
        EXPECT_EQ(QuoteListCtrlTestAccess::RowTextColour(*QuoteList(), row), expected)
            << row << " " << change;
        // The price cell shows at least two decimals.
        EXPECT_EQ(Cell(list, row, 3).AfterFirst('.').length() >= 2, true) << Cell(list, row, 3);
    }
    // No width stored: every row's text fits its column (the cell draws in the width less 8).
    EXPECT_EQ(list->GetColumnWidth(0), 0);
    // Columns 1 to 4 are checked; column 0 has width 0.
    for (long row = 0; row < 4; ++row)
        for (int column = 1; column <= 4; ++column)
            EXPECT_LE(list->GetTextExtent(Cell(list, row, column)).x, list->GetColumnWidth(column) - 8)
                << Cell(list, row, column);
}

TEST_F(MainWindow, FirstRunWidthsFitTheListFontAndStoredWidthsStay) {
    Open("[UI]\nPriceWidth=33\n");
    wxListCtrl* list = QuoteList();
    // Indexed by column minus one; column 3 is skipped because its width of 33 comes from the
    // settings, not from measurement.
    const char* const samples[] = {"000000", "上证指数", "9999.999", "-10.00"};
    for (int column : {1, 2, 4})
        EXPECT_LE(list->GetTextExtent(wxString::FromUTF8(samples[column - 1])).x,
                  list->GetColumnWidth(column) - 8)
            << column;
    EXPECT_GE(list->GetColumnWidth(1), 55); // never narrower than designed
    // The stored width is used as it is, even though it is narrower than a measured one would be.
    EXPECT_EQ(list->GetColumnWidth(3), 33);
    // The window shows every column beside the scroll bar.
    int columns = 0;
    for (int column = 1; column <= 4; ++column)
        columns += list->GetColumnWidth(column);
    // Only columns 1 to 4 count, plus the vertical scroll bar's width for the list.
    EXPECT_GE(frame_->GetClientSize().x, columns + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, list));
    EXPECT_GE(frame_->GetSize().x, 280);

    // Closing the untouched window writes no width: the measured ones are defaults.
    frame_->Close(true);
    // The window is being destroyed, so frame_ is cleared; pumping lets the close run before the
    // ini file is read.
    frame_ = nullptr;
    Pump(50);
    const std::string text = home_.Read("Tickora.ini");
    // The leading newline makes "\nWidth=" match only the window width key, not the end of
    // CodeWidth= or PriceWidth=.
    for (const char* key : {"CodeWidth=", "NameWidth=", "PercWidth=", "\nWidth="})
        EXPECT_EQ(text.find(key), std::string::npos) << key << " in " << text;
    // The stored price width from the opening text is written back unchanged.
    EXPECT_NE(text.find("PriceWidth=33\n"), std::string::npos) << text;
}

TEST_F(MainWindow, StoredWindowWidthStays) {
    Open("[UI]\nWidth=200\nCodeWidth=90\n");
    // The stored width of 200 is kept although it is below the 280 that a first run gives.
    EXPECT_EQ(frame_->GetSize().x, 200);
    EXPECT_EQ(QuoteList()->GetColumnWidth(1), 90);
}

TEST_F(MainWindow, DefaultListHasTheAddHint) {
    Open();
    ASSERT_TRUE(WaitForRows(2));
    ASSERT_NE(QuoteList()->GetToolTip(), nullptr);
    EXPECT_EQ(QuoteList()->GetToolTip()->GetTip(), wxString::FromUTF8("右击此处添加股票"));
}

TEST_F(MainWindow, FailedRefreshKeepsRowsAndShowsTheErrorInRed) {
    Open("[Stock]\nCode=sh600000,sz000001\n");
    wxListCtrl* list = QuoteList();
    ASSERT_TRUE(WaitForRows(2));
    const wxString name = Cell(list, 0, 2);

    // The "html" fault makes the next refresh fail: the rows and names stay, the status turns red
    // and the adjust-settings link appears.
    sim_.SetFault("html");
    RefreshNow();
    EXPECT_EQ(FormMainTestAccess::StatusText(*frame_)->GetLabel(), wxString::FromUTF8("网络连接失败"));
    EXPECT_EQ(FormMainTestAccess::StatusText(*frame_)->GetForegroundColour(), *wxRED);
    EXPECT_TRUE(FormMainTestAccess::AdjustSettingsLink(*frame_)->IsShown());
    EXPECT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(Cell(list, 0, 2), name);

    // Clearing the fault and refreshing again restores the time label in black and hides the link.
    sim_.SetFault("none");
    RefreshNow();
    EXPECT_TRUE(FormMainTestAccess::StatusText(*frame_)->GetLabel().StartsWith(kStatusPrefix));
    EXPECT_EQ(FormMainTestAccess::StatusText(*frame_)->GetForegroundColour(), *wxBLACK);
    EXPECT_FALSE(FormMainTestAccess::AdjustSettingsLink(*frame_)->IsShown());
}

TEST_F(MainWindow, ApplyingOptionsRecoloursAndResizesWithoutARequest) {
    Open("[Stock]\nCode=sh600000,sz000001,sh601318\n[UI]\nShowPrice=False\n");
    wxListCtrl* list = QuoteList();
    ASSERT_TRUE(WaitForRows(3));
    ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
    // ShowPrice=False hides the price column by width 0, but its cells are still filled, so
    // showing it later needs no fetch.
    EXPECT_EQ(list->GetColumnWidth(3), 0);
    EXPECT_FALSE(Cell(list, 0, 3).empty()); // hidden but filled

    Settings& s = Settings::Instance();
    s.SetUpColor("rgb(0, 128, 0)");
    s.SetDownColor("rgb(0, 128, 0)");
    s.SetEqualColor("rgb(0, 128, 0)");
    s.SetShowPrice(true);
    s.SetShowHeader(false);
    // The request count and timer interval are taken before the event, so any refetch or timer
    // restart it causes would show.
    const int requests = sim_.QuoteRequests();
    const int interval = FormMainTestAccess::RefreshTimer(*frame_).GetInterval();
    wxCommandEvent applied(EVT_OPTIONS_APPLIED);
    // Processed synchronously, so the list has been updated when the next lines check it.
    frame_->GetEventHandler()->ProcessEvent(applied);
    EXPECT_EQ(list->GetColumnWidth(3), s.GetPriceWidth());
    // A shown price column gets at least 60 pixels.
    EXPECT_GE(list->GetColumnWidth(3), 60);
    EXPECT_TRUE(list->HasFlag(wxLC_NO_HEADER));
    for (long row = 0; row < 3; ++row)
        EXPECT_EQ(QuoteListCtrlTestAccess::RowTextColour(*QuoteList(), row), wxColour(0, 128, 0));
    // Nothing changed: the timer was not restarted.
    EXPECT_EQ(FormMainTestAccess::RefreshTimer(*frame_).GetInterval(), interval);
    Pump(300);
    EXPECT_EQ(sim_.QuoteRequests(), requests);

    // A frequency of 30 gives an interval of 30 × 1000 = 30000 ms; ApplyOptions is called directly
    // this time.
    s.SetFrequency(30);
    frame_->ApplyOptions();
    EXPECT_EQ(FormMainTestAccess::RefreshTimer(*frame_).GetInterval(), 30000);
    EXPECT_TRUE(FormMainTestAccess::RefreshTimer(*frame_).IsRunning());
}

TEST_F(MainWindow, ClosingWithAHiddenColumnWritesZeroWidth) {
    Open("[UI]\nShowCode=False\n");
    ASSERT_TRUE(WaitForRows(2));
    // The hidden code column has width 0 and is written as CodeWidth=0, while the untouched name
    // column writes no key.
    EXPECT_EQ(QuoteList()->GetColumnWidth(1), 0);
    frame_->Close(true);
    frame_ = nullptr;
    Pump(50);
    const std::string text = home_.Read("Tickora.ini");
    EXPECT_NE(text.find("CodeWidth=0\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("NameWidth="), std::string::npos) << text;
}

TEST_F(MainWindow, ColumnResizeIsRefusedForHiddenColumns) {
    Open("[UI]\nShowName=False\n");
    wxListCtrl* list = QuoteList();
    // Column 0 and the hidden name column (2) refuse the drag; the shown columns 1 and 3 allow it.
    for (const auto& [column, allowed] : {std::pair{0, false}, {1, true}, {2, false}, {3, true}}) {
        wxListEvent drag(wxEVT_LIST_COL_BEGIN_DRAG, list->GetId());
        drag.SetEventObject(list);
        drag.m_col = column;
        // Processed synchronously, so a veto is already visible through IsAllowed.
        list->GetEventHandler()->ProcessEvent(drag);
        EXPECT_EQ(drag.IsAllowed(), allowed) << column;
    }
}

TEST_F(MainWindow, ClosingWhileAFetchHangsPostsNothingAndDoesNotCrash) {
    // The fault and the 1500 ms timeout are set before Open because the first fetch starts when
    // the window opens; the timeout bounds how long the hung thread lives.
    sim_.SetFault("hang");
    setenv("TICKORA_HTTP_TIMEOUT_MS", "1500", 1);
    Open("[Stock]\nCode=sh600000\n");
    // The window is closed only once a fetch is in flight, which is the case under test.
    ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() > 0; }));
    frame_->Close(true);
    frame_ = nullptr;
    Pump(50);
    // This returns once the hung fetch ends by its timeout.
    WaitForRefreshThreads();
    Pump(100); // a stray completion event would reach a destroyed window here
    unsetenv("TICKORA_HTTP_TIMEOUT_MS");
    SUCCEED();
}

TEST_F(MainWindow, RowColourFollowsTheSignOfTheChange) {
    // AutoRefresh=False keeps timed fetches from overwriting the quotes published below.
    Open("[Stock]\nCode=sh600000,sz000001,sh601318,sz399001\n[Preference]\nAutoRefresh=False\n");
    ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
    Pump(100);
    const wxString codes[] = {"sh600000", "sz000001", "sh601318", "sz399001"};
    const struct {
        double change;
        const char* shown;
        wxColour colour;
    } cases[] = {
        {1.5, "1.50", *wxRED}, {-2, "-2.00", *wxBLUE}, {0, "0.00", *wxBLACK}, {-0.004, "-0.00", *wxBLUE}};
    std::vector<StockQuote> quotes;
    for (const auto& c : cases) {
        StockQuote q;
        q.code = codes[quotes.size()];
        q.name = "X";
        q.price = 10;
        q.changePercent = c.change;
        quotes.push_back(q);
    }
    // UpdateQuoteList is called directly so the list is redrawn from the store at once.
    QuoteStore::Instance().Publish(quotes, "");
    frame_->UpdateQuoteList();
    wxListCtrl* list = QuoteList();
    ASSERT_EQ(list->GetItemCount(), 4);
    for (long row = 0; row < 4; ++row) {
        EXPECT_EQ(Cell(list, row, 4), cases[row].shown);
        EXPECT_EQ(QuoteListCtrlTestAccess::RowTextColour(*QuoteList(), row), cases[row].colour)
            << cases[row].change;
    }
    // An empty successful answer changes nothing, not even the status time.
    const wxString status = FormMainTestAccess::StatusText(*frame_)->GetLabel();
    // More than a second passes, so a status rewritten with a fresh time would differ from the
    // saved label.
    wxMilliSleep(1100);
    QuoteStore::Instance().Publish({}, "");
    frame_->UpdateQuoteList();
    EXPECT_EQ(FormMainTestAccess::StatusText(*frame_)->GetLabel(), status);
    EXPECT_EQ(list->GetItemCount(), 4);
    // Fewer quotes: the rows beyond them no longer belong to the list.
    QuoteStore::Instance().Publish({quotes[1]}, "");
    frame_->UpdateQuoteList();
    EXPECT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(Cell(list, 0, 4), "-2.00");
}

// The holiday rule gets the exchange's date and its own switch: on a weekday the table closes
// (National Day) no timed refresh is sent with the weekend rule off, and one is once the holiday
// rule is off too.
TEST_F(MainWindow, NoTimedRefreshOnAHolidayWeekday) {
    constexpr std::time_t kNationalDayMonday1000 = 1791165600; // 2026-10-05 10:00 Beijing time
    // The weekend rule is off and the refresh windows span the whole day, so only the holiday rule
    // can stop the refresh.
    Open("[Preference]\nStopRefreshOnWeekend=False\nStopRefreshOnHoliday=True\n"
         "[Refresh]\nMFrom=00:00:00\nMTo=23:59:59\nLFrom=00:00:00\nLTo=23:59:59\n"
         "[Stock]\nCode=sh600000,sz000001\n");
    // The clock is fixed to that instant, so the refresh rules judge this day.
    FormMainTestAccess::SetUtcClock(*frame_, kNationalDayMonday1000);
    ASSERT_TRUE(WaitForRows(2));
    ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
    int requests = sim_.QuoteRequests();
    // With false the refresh goes through the rules, so on this day no request is sent.
    frame_->StartRefresh(false);
    Pump(300);
    EXPECT_EQ(sim_.QuoteRequests(), requests);
    // Once the holiday rule is off as well, the same call sends a request.
    Settings::Instance().SetStopRefreshOnHoliday(false);
    frame_->StartRefresh(false);
    EXPECT_TRUE(WaitFor([&] { return sim_.QuoteRequests() > requests; }));
}
