// The quote list's rows with their holdings, on a bare list: which quotes get a row, the holdings
// beside them, the totals, and the money columns' widths.
#include "gui_support.h"
#include "store/settings.h"
#include "ui/logic/quote_rows.h"
#include "ui/main/holding_rows.h"
#include "ui/main/quote_list_ctrl.h"
#include "unit/test_support.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <ctime>
#include <memory>

namespace {

StockQuote Quote(const char* code, double price, double prevClose) {
    StockQuote q;
    q.code = code;
    q.name = code;
    q.price = price;
    q.prevClose = prevClose;
    return q;
}

constexpr std::time_t kFriday1000 = 1797559200;   // 2026-12-18 10:00 Beijing
constexpr std::time_t kSaturday0001 = 1797609660; // 2026-12-19 00:01 Beijing

class HoldingRowsOnAList : public ::testing::Test {
protected:
    void SetUp() override {
        wxTheApp->SetExitOnFrameDelete(false);
        home_.Write("Tickora.ini", "[Stock]\nCode=sh600000,sz000001,sh601318\n"
                                   "Cost=sh600000,10;sz000001,12;\nShares=sh600000,1000;sz000001,200;\n");
        Settings::Install(std::make_unique<Settings>(home_.File("Tickora.ini")));
        frame_ = new wxFrame(nullptr, wxID_ANY, "rows", wxPoint(100, 100), wxSize(400, 300));
        list_ = new QuoteListCtrl(frame_, wxID_ANY, wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_NONE);
        for (int column = 0; column < kQuoteListColumns; ++column)
            list_->InsertColumn(column, wxString::Format("c%d", column));
        frame_->Show();
        rows_ = std::make_unique<HoldingRows>(*list_, [this] { return now_; });
    }
    void TearDown() override {
        rows_.reset();
        frame_->Destroy();
        Pump(50);
        Settings::Destroy();
    }
    std::vector<wxString> RowCodes() const {
        std::vector<wxString> codes;
        for (long row = 0; row < list_->GetItemCount(); ++row)
            codes.push_back(list_->GetItemText(row, 0));
        return codes;
    }
    wxString Cell(long row, int cell) const { return list_->GetItemText(row, kFirstHoldingColumn + cell); }

    TempHome home_;
    wxFrame* frame_ = nullptr;
    QuoteListCtrl* list_ = nullptr;
    std::time_t now_ = kSaturday0001;
    std::unique_ptr<HoldingRows> rows_;
};

} // namespace

TEST_F(HoldingRowsOnAList, TheWatchListsStocksWithTheirHoldingsAndTheirTotals) {
    // sh000002 is not listed (deleted while a fetch was out); sh601318 has no quote.
    const std::vector<StockQuote> quotes = {Quote("sz000001", 9, 10), Quote("sh000002", 5, 5),
                                            Quote("sh600000", 11, 10.5)};
    HoldingTotals totals = rows_->Show(quotes);
    EXPECT_EQ(RowCodes(), (std::vector<wxString>{"sh600000", "sz000001"}));
    EXPECT_EQ(Cell(0, SharesColumn), "1000");
    EXPECT_EQ(Cell(1, ProfitColumn), "-600.00");
    EXPECT_TRUE(totals.anyShares);
    EXPECT_DOUBLE_EQ(totals.todayProfit.value_or(0), 500 - 200);
    EXPECT_DOUBLE_EQ(totals.profit.value_or(0), 1000 - 600);
    ASSERT_EQ(rows_->Listed().size(), 2u);
    EXPECT_EQ(rows_->Listed()[1].code, "sz000001");

    // Named by the last answer without a quote: a row of its own, holding nothing.
    rows_->SetUnanswered({"sh601318"});
    totals = rows_->Show(quotes);
    EXPECT_EQ(RowCodes(), (std::vector<wxString>{"sh600000", "sz000001", "sh601318"}));
    EXPECT_EQ(Cell(2, SharesColumn), "");
    EXPECT_DOUBLE_EQ(totals.profit.value_or(0), 400);

    // A holding changed and a stock deleted since: the same rows again, without it.
    Settings::Instance().SetHolding("sz000001", 0, wxString());
    Settings::Instance().RemoveStock("sh600000");
    totals = rows_->ShowAgain();
    EXPECT_EQ(RowCodes(), (std::vector<wxString>{"sz000001", "sh601318"}));
    EXPECT_FALSE(totals.anyShares);
}

TEST_F(HoldingRowsOnAList, BoughtTodayIsTheQuotesSessionOnTheGivenClock) {
    // The quote carries no date: its session is Beijing's date on the clock.
    Settings::Instance().SetHolding("sh600000", 1000, "20261218");
    const std::vector<StockQuote> quotes = {Quote("sh600000", 11, 10.5)};
    now_ = kFriday1000;
    EXPECT_DOUBLE_EQ(rows_->Show(quotes).todayProfit.value_or(0), 1000); // from the cost
    now_ = kSaturday0001;
    EXPECT_DOUBLE_EQ(rows_->Show(quotes).todayProfit.value_or(0), 500); // from the previous close
}

TEST_F(HoldingRowsOnAList, ColumnsFitTheLargestFiguresOrAWiderHeader) {
    for (int cell = 0; cell < kHoldingColumnCount; ++cell)
        EXPECT_EQ(rows_->ColumnWidth(cell), 0) << cell; // nothing fitted yet
    const wxString wideHeader(wxUniChar('W'), 40);
    wxListItem header;
    header.SetMask(wxLIST_MASK_TEXT);
    header.SetText(wideHeader);
    list_->SetColumn(kFirstHoldingColumn + ProfitColumn, header);
    rows_->FitColumns();
    EXPECT_GT(rows_->ColumnWidth(ProfitColumn), list_->GetTextExtent(wideHeader).x);
    EXPECT_GT(rows_->ColumnWidth(TodayProfitColumn), list_->GetTextExtent("-12,345.67").x);
    EXPECT_LT(rows_->ColumnWidth(TodayProfitColumn), list_->GetTextExtent(wideHeader).x);
    EXPECT_GT(rows_->ColumnWidth(MarketValueColumn), list_->GetTextExtent("1,234,567.89").x);
}
