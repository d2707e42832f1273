/*
 * Drives the main window's stock detail window through the main window fixture, reading its
 * labels, colours and geometry through FormDetailTestAccess and WindowPlacerTestAccess. Most tests
 * open the main window with two stocks, replace the simulator's quotes with fixed ones from
 * MakeQuote, select a row and show its details, so every expected text can be traced from those
 * fixed numbers. Changes reach the window either through events sent to the main window, such as
 * EVT_COST_CHANGED, or through direct UpdateDetail calls after a new Publish. Geometry tests close
 * the main window and then look for DetailForm keys in the written ini file.
 */
#include "base/quote_format.h"
#include "form_detail_test_access.h"
#include "main_window_fixture.h"
#include "ui/common/app_events.h"
#include "ui/main/form_detail.h"
#include "window_placer_test_access.h"

#include <wx/hyperlink.h>
#include <wx/settings.h>
#include <wx/uiaction.h>

namespace {

// Two stocks with AutoRefresh off, so after the start-up refresh nothing else replaces the quotes
// a test publishes.
const char* const kTwo = "[Stock]\nCode=sh600000,sz000001\n[Preference]\nAutoRefresh=False\n";

// With prevClose 10.00, the expected percentages follow directly: open 10.20 gives 2.00%, high
// 10.50 gives 5.00% and low 9.80 gives -2.00%.
StockQuote MakeQuote(const char* code, const char* name) {
    StockQuote q;
    q.code = code;
    q.name = wxString::FromUTF8(name);
    q.prevClose = 10.00;
    q.open = 10.20;
    q.high = 10.50;
    q.low = 9.80;
    q.price = 10.30;
    q.changePercent = 3;
    q.amount = 123456.78;
    for (int i = 0; i < 4; ++i) {
        // Bid levels 0 to 3 come out as 10.29, 10.28, 10.27 and 10.26 with volumes 100 to 400, and
        // ask levels 0 to 3 as 10.31 to 10.34 with volumes 200 to 800.
        q.bidPrice[i] = 10.29 - 0.01 * i;
        q.bidVolume[i] = 100 * (i + 1);
        q.askPrice[i] = 10.31 + 0.01 * i;
        q.askVolume[i] = 200 * (i + 1);
    }
    // Level 5 of the bids is empty.
    q.askPrice[4] = 10.35;
    q.askVolume[4] = 1000;
    return q;
}

// Adds to the main window fixture a detail window filled from known quotes, plus short readers for
// its overview rows.
class DetailWindow : public MainWindow {
protected:
    // The main window with two rows whose quotes are ours, not the simulator's.
    void OpenWithQuotes(const std::string& ini = kTwo) {
        Open(ini);
        ASSERT_TRUE(WaitForRows(2));
        // Waiting for the refresh threads to finish keeps a late simulator refresh from publishing
        // over the quotes set below.
        ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
        Pump(100);
        QuoteStore::Instance().Publish({MakeQuote("sh600000", "浦发银行"), MakeQuote("sz000001", "平安银行")},
                                       "");
        // The list and the detail window read the store only when asked, so the list is updated
        // once after publishing.
        frame_->UpdateQuoteList();
        detail_ = frame_->GetDetailWindow();
        ASSERT_NE(detail_, nullptr);
    }
    // Only the list selection changes here; nothing opens until ShowDetailsCommand reads the
    // selection.
    void Select(long row) { QuoteList()->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED); }
    // Shows the row's stock and waits until the window is placed: a move before that is undone.
    void ShowRow(long row) {
        Select(row);
        frame_->ShowDetailsCommand();
        ASSERT_TRUE(WaitFor([&] { return detail_->GetPlacer().HasSettled(); }));
    }
    // Value is the main label of an overview row and Extra is the text beside it, such as a
    // percentage; both take a FormDetail row constant.
    wxString Value(int row) const { return FormDetailTestAccess::OverviewValue(*detail_, row)->GetLabel(); }
    wxString Extra(int row) const { return FormDetailTestAccess::OverviewExtra(*detail_, row)->GetLabel(); }
    FormDetail* detail_ = nullptr;
};

} // namespace

// Only the stored geometry is given, so the window is checked as created, before any row has been
// shown.
TEST_F(DetailWindow, IsCreatedHiddenWithTheDetailGeometry) {
    Open("[UI]\nDetailFormX=300\nDetailFormY=200\nDetailFormWidth=290\nDetailFormHeight=520\n");
    FormDetail* detail = frame_->GetDetailWindow();
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(detail->IsShown());
    EXPECT_EQ(detail->GetParent(), frame_);
    EXPECT_EQ(detail->GetRect(), wxRect(300, 200, 290, 520));
    EXPECT_TRUE(detail->HasFlag(wxSTAY_ON_TOP));
    EXPECT_TRUE(detail->HasFlag(wxFRAME_NO_TASKBAR));
    EXPECT_TRUE(detail->GetTitle().empty());
}

TEST_F(DetailWindow, ShowsTheStockInFull) {
    OpenWithQuotes();
    ShowRow(0);
    ASSERT_TRUE(detail_->IsShown());
    // The title is the name followed by the code without its two-letter market prefix.
    EXPECT_EQ(detail_->GetTitle(), wxString::FromUTF8("浦发银行 (600000)"));
    EXPECT_EQ(Value(FormDetail::PrevClose), "10.00");
    EXPECT_EQ(Value(FormDetail::Open), "10.20");
    EXPECT_EQ(Extra(FormDetail::Open), "2.00%");
    EXPECT_EQ(Value(FormDetail::High), "10.50");
    EXPECT_EQ(Extra(FormDetail::High), "5.00%");
    // Red marks a value above the previous close and blue one below it: high 10.50 is up, low 9.80
    // is down.
    EXPECT_EQ(FormDetailTestAccess::OverviewExtra(*detail_, FormDetail::High)->GetForegroundColour(), *wxRED);
    EXPECT_EQ(Extra(FormDetail::Low), "-2.00%");
    EXPECT_EQ(FormDetailTestAccess::OverviewValue(*detail_, FormDetail::Low)->GetForegroundColour(), *wxBLUE);
    EXPECT_EQ(Value(FormDetail::Price), "10.30");
    EXPECT_EQ(Extra(FormDetail::Price), "3.00%");
    // The amount 123456.78 is shown in units of 亿, dividing by 10000 and rounding: 12.3456778
    // becomes 12.35.
    EXPECT_EQ(Value(FormDetail::Amount), wxString::FromUTF8("12.35亿"));
    // The order book: level 1 nearest the price, an empty level in the equal colour.
    EXPECT_EQ(FormDetailTestAccess::AskPrice(*detail_, 0)->GetLabel(), "10.31");
    EXPECT_EQ(FormDetailTestAccess::AskVolume(*detail_, 4)->GetLabel(), "1000");
    EXPECT_EQ(FormDetailTestAccess::BidPrice(*detail_, 0)->GetLabel(), "10.29");
    EXPECT_EQ(FormDetailTestAccess::BidVolume(*detail_, 1)->GetLabel(), "200");
    // Level 5 of the bids was never set in MakeQuote, so it reads 0.00 and 0 and is drawn in black
    // instead of a rise or fall colour.
    EXPECT_EQ(FormDetailTestAccess::BidPrice(*detail_, 4)->GetLabel(), "0.00");
    EXPECT_EQ(FormDetailTestAccess::BidVolume(*detail_, 4)->GetLabel(), "0");
    EXPECT_EQ(FormDetailTestAccess::BidPrice(*detail_, 4)->GetForegroundColour(), *wxBLACK);
    EXPECT_EQ(FormDetailTestAccess::BidVolume(*detail_, 4)->GetForegroundColour(), *wxBLACK);
    // Bid 10.29 is above the previous close of 10.00, so it is red.
    EXPECT_EQ(FormDetailTestAccess::BidPrice(*detail_, 0)->GetForegroundColour(), *wxRED);
    // The status line is the main window's.
    EXPECT_EQ(FormDetailTestAccess::StatusText(*detail_)->GetLabel(),
              FormMainTestAccess::StatusText(*frame_)->GetLabel());

    // The traded total in its two units.
    const struct {
        double amount;
        const char* shown;
    } amounts[] = {{9999.5, "9999.50万"}, {10000, "10000.00万"}, {123456.78, "12.35亿"}};
    for (const auto& a : amounts) {
        StockQuote q = MakeQuote("sh600000", "浦发银行");
        q.amount = a.amount;
        QuoteStore::Instance().Publish({q}, "");
        // Publish alone does not redraw the window; UpdateDetail reads the store again.
        detail_->UpdateDetail();
        EXPECT_EQ(Value(FormDetail::Amount), wxString::FromUTF8(a.shown)) << a.amount;
    }
}

TEST_F(DetailWindow, CostRowFollowsTheCostDialogAtOnce) {
    OpenWithQuotes();
    ShowRow(0);
    // With no cost stored, the row shows a grey placeholder and no percentage.
    EXPECT_EQ(Value(FormDetail::Cost), wxString::FromUTF8("未设置"));
    EXPECT_EQ(FormDetailTestAccess::OverviewValue(*detail_, FormDetail::Cost)->GetForegroundColour(),
              *wxLIGHT_GREY);
    EXPECT_TRUE(Extra(FormDetail::Cost).empty());

    // What the cost dialog does: store the cost, then announce it to the main window.
    Settings::Instance().SetCost("sh600000", "11");
    wxCommandEvent changed(EVT_COST_CHANGED);
    frame_->GetEventHandler()->ProcessEvent(changed);
    EXPECT_EQ(Value(FormDetail::Cost), "11.00");
    // The price against the cost: (10.30 - 11) / 11 = -0.0636, shown as -6.36% in blue because it
    // is a loss.
    EXPECT_EQ(Extra(FormDetail::Cost), "-6.36%");
    EXPECT_EQ(FormDetailTestAccess::OverviewExtra(*detail_, FormDetail::Cost)->GetForegroundColour(),
              *wxBLUE);

    // A cost that is not a number (edited by hand into the file) reads as 0. The setter refuses
    // such a text, so it comes in through a settings object that reads the file anew.
    home_.Write("Tickora.ini", "[Stock]\nCode=sh600000,sz000001\nCost=sh600000,abc;\n");
    EXPECT_FALSE(Settings::Instance().SetCost("sh600000", "abc"));
    // Installing a new Settings object rereads the hand-written file, which is the only way the
    // value abc gets in.
    Settings::Install(std::make_unique<Settings>(home_.File("Tickora.ini")));
    frame_->GetEventHandler()->ProcessEvent(changed);
    EXPECT_EQ(Value(FormDetail::Cost), "0.00");
    // A cost read as 0 shows 0.00 with 100.00% beside it.
    EXPECT_EQ(Extra(FormDetail::Cost), "100.00%");
}

TEST_F(DetailWindow, AStockWithoutAQuoteLeavesTheWindowAsItIsButShowsIt) {
    OpenWithQuotes();
    ShowRow(0);
    detail_->Hide();
    // sh601318 has no published quote, so the labels keep the previous stock's texts while the
    // stored code and the visibility still change.
    detail_->ShowStock("sh601318", "x", *wxBLACK);
    EXPECT_TRUE(detail_->IsShown());
    EXPECT_EQ(detail_->GetTitle(), wxString::FromUTF8("浦发银行 (600000)"));
    EXPECT_EQ(FormDetailTestAccess::Code(*detail_), "sh601318");
}

TEST_F(DetailWindow, FollowsRefreshesAndAFailedOneChangesOnlyTheStatus) {
    // This test keeps the simulator's own quotes, so it does not use OpenWithQuotes.
    Open(kTwo);
    ASSERT_TRUE(WaitForRows(2));
    ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
    Pump(100);
    FormDetail* detail = frame_->GetDetailWindow();
    Select(1);
    // Row 1 is selected, so the title must end with the second stock's code.
    frame_->ShowDetailsCommand();
    ASSERT_TRUE(detail->IsShown());
    const wxString title = detail->GetTitle();
    EXPECT_TRUE(title.EndsWith(" (000001)")) << title;

    // With the simulator failing, the refresh leaves the values and the title alone and only puts
    // a red error into the copied status line.
    sim_.SetFault("html");
    RefreshNow();
    // The error, and the trading date of the values still shown.
    EXPECT_TRUE(FormDetailTestAccess::StatusText(*detail)->GetLabel().StartsWith(
        wxString::FromUTF8("网络连接失败  行情 ")))
        << FormDetailTestAccess::StatusText(*detail)->GetLabel();
    EXPECT_EQ(FormDetailTestAccess::StatusText(*detail)->GetForegroundColour(), *wxRED);
    EXPECT_EQ(detail->GetTitle(), title);

    // A good refresh fills it from the new quote and copies the black status line.
    sim_.SetFault("none");
    RefreshNow();
    EXPECT_TRUE(
        FormDetailTestAccess::StatusText(*detail)->GetLabel().StartsWith(wxString::FromUTF8("刷新时间: ")));
    EXPECT_EQ(FormDetailTestAccess::StatusText(*detail)->GetForegroundColour(), *wxBLACK);
    const auto quotes = QuoteStore::Instance().GetQuotes();
    ASSERT_EQ(quotes.size(), 2u);
    // Row 1 is shown, so the price label must match the second stored quote after the good
    // refresh.
    EXPECT_EQ(FormDetailTestAccess::OverviewValue(*detail, FormDetail::Price)->GetLabel(),
              FormatPrice(quotes[1].price));
}

TEST_F(DetailWindow, DoubleClickOnAnotherRowSwitchesWithoutMoving) {
    OpenWithQuotes();
    ShowRow(0);
    // The window is moved only after ShowRow has waited for the placer to settle; an earlier move
    // would be undone.
    detail_->Move(900, 150);
    ASSERT_TRUE(WaitFor([&] { return detail_->GetPosition() == wxPoint(900, 150); }));
    wxListCtrl* list = QuoteList();
    Pump(200);
    wxRect rect;
    list->GetItemRect(1, rect);
    wxUIActionSimulator sim;
    // The pointer is aimed at the centre of row 1 in screen coordinates, then double-clicked after
    // a pump so the move is handled first.
    sim.MouseMove(list->ClientToScreen(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2)));
    Pump(100);
    sim.MouseDblClick();
    EXPECT_TRUE(WaitFor([&] { return FormDetailTestAccess::Code(*detail_) == "sz000001"; }));
    EXPECT_EQ(detail_->GetTitle(), wxString::FromUTF8("平安银行 (000001)"));
    // Switching stocks neither moves the detail window nor the main window away from its stored
    // place.
    EXPECT_EQ(detail_->GetPosition(), wxPoint(900, 150));
    EXPECT_EQ(frame_->GetPosition(),
              wxPoint(Settings::Instance().GetFormX(), Settings::Instance().GetFormY()));
}

TEST_F(DetailWindow, CloseBoxHidesAndTheLinkIsOnlyForBorderless) {
    OpenWithQuotes();
    ShowRow(0);
    // With a caption present, the close link stays hidden.
    EXPECT_FALSE(FormDetailTestAccess::CloseLink(*detail_)->IsShown());
    ASSERT_TRUE(WaitFor([&] { return detail_->IsShownOnScreen(); }));
    Pump(100);
    // Closing only hides: the main window still holds the same pointer, which is not being deleted
    // and is shown again below.
    detail_->Close();
    Pump(50);
    EXPECT_FALSE(detail_->IsShown());
    EXPECT_EQ(frame_->GetDetailWindow(), detail_);
    EXPECT_FALSE(detail_->IsBeingDeleted());
    ShowRow(1); // shown again, by the same window
    EXPECT_TRUE(detail_->IsShown());
    EXPECT_EQ(FormDetailTestAccess::Code(*detail_), "sz000001");
}

TEST_F(DetailWindow, BorderlessHasTheCloseLink) {
    OpenWithQuotes(std::string(kTwo) + "NoBorder=True\n");
    // NoBorder removes the caption, so the hyperlink is the only way to close the window.
    EXPECT_FALSE(detail_->HasFlag(wxCAPTION));
    ShowRow(0);
    ASSERT_TRUE(FormDetailTestAccess::CloseLink(*detail_)->IsShown());
    wxHyperlinkEvent click(FormDetailTestAccess::CloseLink(*detail_),
                           FormDetailTestAccess::CloseLink(*detail_)->GetId(), wxEmptyString);
    // The click event is sent straight to the link's handler, with no pointer involved.
    FormDetailTestAccess::CloseLink(*detail_)->GetEventHandler()->ProcessEvent(click);
    EXPECT_FALSE(detail_->IsShown());
}

TEST_F(DetailWindow, GeometryIsSavedOnlyWhenItWasShown) {
    OpenWithQuotes();
    // The detail window was created but never shown, so its geometry must not be written.
    frame_->Close(true);
    frame_ = nullptr;
    Pump(50);
    EXPECT_EQ(home_.Read("Tickora.ini").find("DetailForm"), std::string::npos);
}

TEST_F(DetailWindow, OpensAtTheStoredPlaceWhereverItWasBeforeShowing) {
    OpenWithQuotes(std::string(kTwo) +
                   "[UI]\nDetailFormX=640\nDetailFormY=180\nDetailFormWidth=290\nDetailFormHeight=520\n");
    // Elsewhere before it is first shown, as a window manager may put it.
    detail_->Move(20, 30);
    ShowRow(0);
    EXPECT_EQ(detail_->GetRect(), wxRect(640, 180, 290, 520));
    EXPECT_EQ(WindowPlacerTestAccess::SettledRect(detail_->GetPlacer()), wxRect(640, 180, 290, 520));
    // Settling at the stored place does not count as a move, so an unchanged window writes
    // nothing.
    EXPECT_FALSE(detail_->GetPlacer().MovedSinceSettled());
}

TEST_F(DetailWindow, ShownButUntouchedWithoutStoredKeysWritesNone) {
    OpenWithQuotes();
    ShowRow(0);
    frame_->Close(true);
    frame_ = nullptr;
    Pump(50);
    // Shown but neither moved nor resized, and with no keys stored before, nothing is written.
    EXPECT_EQ(home_.Read("Tickora.ini").find("DetailForm"), std::string::npos);
}

TEST_F(DetailWindow, ShownAndMovedGeometryIsSaved) {
    OpenWithQuotes();
    ShowRow(0);
    // A move after settling marks the geometry as changed, so all four keys are written when the
    // main window closes.
    detail_->SetSize(700, 120, 300, 540);
    ASSERT_TRUE(WaitFor([&] { return detail_->GetRect() == wxRect(700, 120, 300, 540); }));
    frame_->Close(true);
    frame_ = nullptr;
    Pump(50);
    const std::string text = home_.Read("Tickora.ini");
    for (const char* key :
         {"DetailFormX=700\n", "DetailFormY=120\n", "DetailFormWidth=300\n", "DetailFormHeight=540\n"})
        EXPECT_NE(text.find(key), std::string::npos) << key << text;
}

TEST_F(DetailWindow, DragsByItsPageAndEndsTheDragWhenTheCaptureIsLost) {
    OpenWithQuotes();
    ShowRow(0);
    detail_->Move(600, 200);
    ASSERT_TRUE(
        WaitFor([&] { return detail_->GetPosition() == wxPoint(600, 200) && detail_->IsShownOnScreen(); }));
    Pump(200);
    // Press on the empty lower part of the page, above the status line.
    const wxRect page = FormDetailTestAccess::Page(*detail_)->GetScreenRect();
    // Sixty pixels above the bottom of the page falls on empty page area rather than on a label or
    // the status line.
    const wxPoint start(page.x + page.width / 2, page.y + page.height - 60);
    wxUIActionSimulator sim;
    sim.MouseMove(start);
    Pump(100);
    sim.MouseDown();
    Pump(100);
    // Five steps of (6, 4) add up to (30, 20), so the window should go from (600, 200) to (630,
    // 220).
    for (int step = 1; step <= 5; ++step) {
        sim.MouseMove(start + wxPoint(6 * step, 4 * step));
        Pump(50);
    }
    sim.MouseUp();
    EXPECT_TRUE(WaitFor([&] { return detail_->GetPosition() == wxPoint(630, 220); }))
        << detail_->GetPosition().x << "," << detail_->GetPosition().y;

    // Another grab takes the pointer in the middle of a drag: the drag ends there, without an
    // assertion, and the pointer's further moves leave the window alone.
    sim.MouseMove(start + wxPoint(30, 20));
    Pump(100);
    sim.MouseDown();
    ASSERT_TRUE(WaitFor([&] { return FormDetailTestAccess::IsDragging(*detail_); }));
    sim.MouseMove(start + wxPoint(40, 30));
    // The second press starts at start + (30, 20), so moving to start + (40, 30) adds (10, 10) and
    // gives (640, 230).
    ASSERT_TRUE(WaitFor([&] { return detail_->GetPosition() == wxPoint(640, 230); }));
    // This event stands for another grab taking the pointer; the handler must end the drag.
    wxMouseCaptureLostEvent lost(detail_->GetId());
    lost.SetEventObject(detail_);
    detail_->GetEventHandler()->ProcessEvent(lost);
    EXPECT_FALSE(FormDetailTestAccess::IsDragging(*detail_));
    sim.MouseMove(start + wxPoint(80, 60));
    Pump(200);
    sim.MouseUp();
    Pump(100);
    // The later move to start + (80, 60) and the release came after the drag ended, so the
    // position stays at (640, 230).
    EXPECT_EQ(detail_->GetPosition(), wxPoint(640, 230));
}

// 持仓 and 盈亏 under the cost: the shares and their value, the profit and today's, by their signs.
TEST_F(DetailWindow, HoldingRowsShowSharesAndProfit) {
    OpenWithQuotes();
    ShowRow(0);
    // With nothing stored, the shares row shows the grey placeholder, and the profit row is blank.
    EXPECT_EQ(Value(FormDetail::Shares), wxString::FromUTF8("未设置"));
    EXPECT_EQ(FormDetailTestAccess::OverviewValue(*detail_, FormDetail::Shares)->GetForegroundColour(),
              *wxLIGHT_GREY);
    EXPECT_TRUE(Extra(FormDetail::Shares).empty());
    EXPECT_TRUE(Value(FormDetail::Profit).empty());
    EXPECT_TRUE(Extra(FormDetail::Profit).empty());

    // 1000 shares at 11, bought before today; the price is 10.30 against a previous close of 10.
    Settings::Instance().SetCost("sh600000", "11");
    Settings::Instance().SetHolding("sh600000", 1000, wxString());
    wxCommandEvent changed(EVT_COST_CHANGED);
    frame_->GetEventHandler()->ProcessEvent(changed);
    EXPECT_EQ(Value(FormDetail::Shares), "1000");
    // The market value is 1000 × 10.30 = 10,300.00, shown with a thousands separator.
    EXPECT_EQ(Extra(FormDetail::Shares), wxString::FromUTF8("市值 10,300.00"));
    // The profit is (10.30 - 11) × 1000 = -700.00, in blue; today's profit is (10.30 - 10.00) ×
    // 1000 = 300.00, in red.
    EXPECT_EQ(Value(FormDetail::Profit), "-700.00");
    EXPECT_EQ(Extra(FormDetail::Profit), wxString::FromUTF8("今日 300.00"));
    EXPECT_EQ(FormDetailTestAccess::OverviewValue(*detail_, FormDetail::Profit)->GetForegroundColour(),
              *wxBLUE);
    EXPECT_EQ(FormDetailTestAccess::OverviewExtra(*detail_, FormDetail::Profit)->GetForegroundColour(),
              *wxRED);
    // The rows above keep their places and texts.
    EXPECT_EQ(Value(FormDetail::Cost), "11.00");

    // Bought today: today's profit is measured from the cost.
    Settings::Instance().SetHolding("sh600000", 1000, DayText(BeijingDateOf(std::time(nullptr))));
    frame_->GetEventHandler()->ProcessEvent(changed);
    EXPECT_EQ(Extra(FormDetail::Profit), wxString::FromUTF8("今日 -700.00"));
    EXPECT_EQ(FormDetailTestAccess::OverviewExtra(*detail_, FormDetail::Profit)->GetForegroundColour(),
              *wxBLUE);
}

// Without a stored height the window shows every row down to the status line (the holding rows
// make the designed 500 pixels too short for larger fonts); a stored height stays (above).
TEST_F(DetailWindow, WithoutAStoredHeightEveryRowFits) {
    OpenWithQuotes();
    ShowRow(0);
    EXPECT_GE(detail_->GetSize().y, 500);
    const wxRect status = FormDetailTestAccess::StatusText(*detail_)->GetScreenRect();
    // The bottom of the client area in screen coordinates; the status line must end at or above it
    // and must not be squeezed to zero height.
    const wxPoint clientBottom = detail_->ClientToScreen(wxPoint(0, detail_->GetClientSize().y));
    EXPECT_LE(status.GetBottom(), clientBottom.y);
    EXPECT_GT(status.height, 0);
}
