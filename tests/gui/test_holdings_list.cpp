// The main list's money columns and the totals line of the holdings, for quotes of known prices.
#include "main_window_fixture.h"
#include "quote_list_ctrl_test_access.h"
#include "ui/common/app_events.h"

#include <wx/panel.h>

#include <ctime>

namespace {

StockQuote Quote(const char* code, const char* name, double price, double prevClose) {
    StockQuote q;
    q.code = code;
    q.name = wxString::FromUTF8(name);
    q.price = price;
    q.prevClose = prevClose;
    q.changePercent = (price - prevClose) / prevClose * 100;
    return q;
}

class HoldingsList : public MainWindow {
protected:
    // Opens the window on the settings, lets the first refresh end, then shows these quotes as if
    // a refresh had brought them.
    void OpenWithQuotes(const std::string& ini, const std::vector<StockQuote>& quotes) {
        Open("[Preference]\nAutoRefresh=False\n" + ini);
        ASSERT_TRUE(WaitForRows(static_cast<int>(quotes.size())));
        ASSERT_TRUE(WaitFor([] { return RunningRefreshThreads() == 0; }));
        QuoteStore::Instance().Publish(quotes, wxString());
        frame_->UpdateQuoteList();
    }
    wxString Totals(int part) const { return FormMainTestAccess::TotalsText(*frame_, part)->GetLabel(); }
    wxColour TotalsColour(int part) const {
        return FormMainTestAccess::TotalsText(*frame_, part)->GetForegroundColour();
    }
};

const wxColour kUp(255, 0, 0), kDown(0, 0, 255), kEqual(0, 0, 0);

} // namespace

TEST_F(HoldingsList, MoneyColumnsShowTheHoldingOfEachRow) {
    // 浦发银行 1000 shares at 10, bought before today; 平安银行 without shares.
    OpenWithQuotes("[Stock]\nCode=sh600000,sz000001\nCost=sh600000,10;sz000001,9;\nShares=sh600000,1000;\n"
                   "[Column]\nShowShares=True\nShowTodayProfit=True\nShowProfit=True\nShowProfitPerc=True\n",
                   {Quote("sh600000", "浦发银行", 11, 11.2), Quote("sz000001", "平安银行", 9.5, 9.4)});
    QuoteListCtrl* list = QuoteList();
    const char* const texts[] = {"1000", "11,000.00", "-200.00", "1,000.00", "10.00"};
    for (int cell = 0; cell < kHoldingColumnCount; ++cell) {
        const int column = kFirstHoldingColumn + cell;
        EXPECT_EQ(Cell(list, 0, column), texts[cell]) << column;
        EXPECT_EQ(Cell(list, 1, column), "") << column; // no shares: no money, not 0
    }
    // 市值 stays hidden; the shown columns fit their figures.
    EXPECT_EQ(list->GetColumnWidth(kFirstHoldingColumn + MarketValueColumn), 0);
    for (int cell : {SharesColumn, TodayProfitColumn, ProfitColumn, ProfitPercentColumn})
        EXPECT_LE(list->GetTextExtent(Cell(list, 0, kFirstHoldingColumn + cell)).x,
                  list->GetColumnWidth(kFirstHoldingColumn + cell) - 8)
            << cell;
    // Today's loss in the fall colour, the profit in the rise colour, shares in the row's.
    EXPECT_EQ(QuoteListCtrlTestAccess::CellTextColour(*list, 0, kFirstHoldingColumn + TodayProfitColumn),
              kDown);
    EXPECT_EQ(QuoteListCtrlTestAccess::CellTextColour(*list, 0, kFirstHoldingColumn + ProfitColumn), kUp);
    EXPECT_EQ(QuoteListCtrlTestAccess::CellTextColour(*list, 0, kFirstHoldingColumn + ProfitPercentColumn),
              kUp);
    EXPECT_EQ(QuoteListCtrlTestAccess::CellTextColour(*list, 0, kFirstHoldingColumn + SharesColumn), kDown);
    EXPECT_EQ(QuoteListCtrlTestAccess::CellTextColour(*list, 0, 3), kDown);

    // Bought today: today's profit is measured from the cost; the row follows the change at once.
    Settings::Instance().SetHolding("sh600000", 1000, DayText(BeijingDateOf(std::time(nullptr))));
    wxCommandEvent changed(EVT_COST_CHANGED, 1);
    frame_->GetEventHandler()->ProcessEvent(changed);
    EXPECT_EQ(Cell(list, 0, kFirstHoldingColumn + TodayProfitColumn), "1,000.00");
    EXPECT_EQ(QuoteListCtrlTestAccess::CellTextColour(*list, 0, kFirstHoldingColumn + TodayProfitColumn),
              kUp);

    // Bought on the quotes' session: still measured from the cost after Beijing's midnight, and
    // from the previous close once the quotes are of the next session.
    constexpr std::time_t kSaturday0001 = 1797609660; // 2026-12-19 00:01 Beijing
    std::vector<StockQuote> quotes = {Quote("sh600000", "浦发银行", 11, 11.2),
                                      Quote("sz000001", "平安银行", 9.5, 9.4)};
    for (StockQuote& q : quotes)
        q.tradeDate = {2026, 12, 18};
    FormMainTestAccess::SetUtcClock(*frame_, kSaturday0001);
    Settings::Instance().SetHolding("sh600000", 1000, "20261218");
    QuoteStore::Instance().Publish(quotes, wxString());
    frame_->UpdateQuoteList();
    EXPECT_EQ(Cell(list, 0, kFirstHoldingColumn + TodayProfitColumn), "1,000.00");
    for (StockQuote& q : quotes)
        q.tradeDate = {2026, 12, 21};
    QuoteStore::Instance().Publish(quotes, wxString());
    frame_->UpdateQuoteList();
    EXPECT_EQ(Cell(list, 0, kFirstHoldingColumn + TodayProfitColumn), "-200.00");

    // Turned off in the options, the columns go.
    Settings::Instance().SetShowProfit(false);
    frame_->ApplyOptions();
    EXPECT_EQ(list->GetColumnWidth(kFirstHoldingColumn + ProfitColumn), 0);
    EXPECT_GT(list->GetColumnWidth(kFirstHoldingColumn + SharesColumn), 0);
}

TEST_F(HoldingsList, MoneyColumnsAreOffByDefault) {
    OpenWithQuotes("[Stock]\nCode=sh600000\nShares=sh600000,100;\n", {Quote("sh600000", "浦发银行", 11, 10)});
    for (int cell = 0; cell < kHoldingColumnCount; ++cell)
        EXPECT_EQ(QuoteList()->GetColumnWidth(kFirstHoldingColumn + cell), 0) << cell;
    EXPECT_EQ(Cell(QuoteList(), 0, kFirstHoldingColumn + SharesColumn), "100");
}

TEST_F(HoldingsList, TotalsLineSumsTheHoldingsAndHidesWithoutShares) {
    // A profit, a loss, and a stock with a cost but no shares (it counts for nothing).
    OpenWithQuotes("[Stock]\nCode=sh600000,sz000001,sh601318\nCost=sh600000,10;sz000001,12;sh601318,1;\n"
                   "Shares=sh600000,1000;sz000001,200;\n",
                   {Quote("sh600000", "浦发银行", 11, 10.5), Quote("sz000001", "平安银行", 9, 10),
                    Quote("sh601318", "中国平安", 50, 40)});
    wxPanel* bar = FormMainTestAccess::TotalsBar(*frame_);
    ASSERT_TRUE(bar->IsShown());
    // Today: +500 - 200; profit: +1000 - 600 on a cost of 10000 + 2400.
    EXPECT_EQ(Totals(0), wxString::FromUTF8("今日盈亏 300.00"));
    EXPECT_EQ(Totals(1), wxString::FromUTF8("持有盈亏 400.00"));
    EXPECT_EQ(Totals(2), "3.23%");
    for (int part = 0; part < 3; ++part)
        EXPECT_EQ(TotalsColour(part), kUp) << part;
    // Above the status line, below the list, inside the window.
    const wxRect barRect = bar->GetRect();
    EXPECT_GE(barRect.y, QuoteList()->GetRect().GetBottom());
    EXPECT_LE(barRect.GetBottom(), FormMainTestAccess::StatusText(*frame_)->GetParent()->GetRect().y);
    EXPECT_GT(barRect.height, 0);

    // Up today but at a loss overall: the percent takes the profit's colour, not today's.
    Settings::Instance().SetCost("sh600000", "12");
    wxCommandEvent costChanged(EVT_COST_CHANGED, 1);
    frame_->GetEventHandler()->ProcessEvent(costChanged);
    EXPECT_EQ(Totals(0), wxString::FromUTF8("今日盈亏 300.00"));
    EXPECT_EQ(Totals(1), wxString::FromUTF8("持有盈亏 -1,600.00"));
    EXPECT_EQ(TotalsColour(0), kUp);
    EXPECT_EQ(TotalsColour(1), kDown);
    EXPECT_EQ(TotalsColour(2), kDown);
    Settings::Instance().SetCost("sh600000", "10");

    // A bigger loss turns the sums to the fall colour.
    Settings::Instance().SetHolding("sz000001", 2000, wxString());
    wxCommandEvent changed(EVT_COST_CHANGED, 1);
    frame_->GetEventHandler()->ProcessEvent(changed);
    EXPECT_EQ(Totals(0), wxString::FromUTF8("今日盈亏 -1,500.00"));
    EXPECT_EQ(Totals(1), wxString::FromUTF8("持有盈亏 -5,000.00"));
    EXPECT_EQ(Totals(2), "-14.71%"); // -5000 / 34000
    for (int part = 0; part < 3; ++part)
        EXPECT_EQ(TotalsColour(part), kDown) << part;

    // No shares left: the line goes.
    Settings::Instance().SetHolding("sh600000", 0, wxString());
    Settings::Instance().SetHolding("sz000001", 0, wxString());
    frame_->GetEventHandler()->ProcessEvent(changed);
    EXPECT_FALSE(bar->IsShown());
}
