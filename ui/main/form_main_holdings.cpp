// The main window's money columns and the totals line of the holdings.
#include "base/ui_text.h"
#include "store/settings.h"
#include "store/stock_records.h"
#include "ui/common/price_colour.h"
#include "ui/logic/column_fit.h"
#include "ui/logic/holdings.h"
#include "ui/logic/quote_rows.h"
#include "ui/main/form_main.h"

#include <wx/panel.h>
#include <wx/stattext.h>

namespace {

// Gives whether the label's text changed (a new width may need a new layout).
bool SetColouredLabel(wxStaticText* text, const wxString& label, const wxColour& colour) {
    const bool changed = text->GetLabel() != label;
    if (changed)
        text->SetLabel(label);
    if (text->GetForegroundColour() != colour) {
        text->SetForegroundColour(colour);
        text->Refresh();
    }
    return changed;
}

} // namespace

void FormMain::FitHoldingColumns() {
    // Not stored: the figures of a large position, or the header when that is wider.
    for (int cell = 0; cell < kHoldingColumnCount; ++cell) {
        wxListItem header;
        header.SetMask(wxLIST_MASK_TEXT);
        m_quoteList->GetColumn(kFirstHoldingColumn + cell, header);
        const int content = m_quoteList->GetTextExtent(T(kHoldingColumnSamples[cell])).x;
        const int headerText = m_quoteList->GetTextExtent(header.GetText()).x;
        holdingWidths_[cell] = FitColumnWidth(0, content, headerText);
    }
}

void FormMain::ShowHoldings(const std::vector<StockQuote>& quotes) {
    // The rows, their holdings and the totals are the watch list's stocks, whatever else the
    // quotes hold: a stock deleted since the refresh stays gone when a cost or an option changes.
    Settings& s = Settings::Instance();
    shownQuotes_ = ListedQuotes(SplitPieces(s.GetWatchList(), ','), quotes, unanswered_);
    const std::vector<Holding> holdings = HoldingsOf(s, shownQuotes_, utcClock_());
    m_quoteList->ShowQuotes(shownQuotes_, holdings);
    ShowTotals(SumHoldings(shownQuotes_, holdings));
}

void FormMain::ShowTotals(const HoldingTotals& totals) {
    if (!totals.anyShares) {
        if (m_totalsBar->IsShown()) {
            m_totalsBar->Hide();
            m_mainPanel->Layout();
        }
        return;
    }
    const TotalsTexts texts = MakeTotalsTexts(totals);
    bool changed = SetColouredLabel(m_totalsTodayText, texts.todayProfit,
                                    DirectionColour(MoneyDirection(totals.todayProfit)));
    changed |=
        SetColouredLabel(m_totalsProfitText, texts.profit, DirectionColour(MoneyDirection(totals.profit)));
    changed |= SetColouredLabel(m_totalsPercentText, texts.profitPercent,
                                DirectionColour(MoneyDirection(totals.profit)));
    const wxColour background = m_quoteList->GetBackgroundColour();
    for (wxWindow* w :
         {static_cast<wxWindow*>(m_totalsBar), static_cast<wxWindow*>(m_totalsTodayText),
          static_cast<wxWindow*>(m_totalsProfitText), static_cast<wxWindow*>(m_totalsPercentText)})
        if (w->GetBackgroundColour() != background) {
            w->SetBackgroundColour(background);
            w->Refresh();
        }
    // A longer figure may need the second line of the wrapping row; the same texts need nothing.
    if (!m_totalsBar->IsShown() || changed) {
        m_totalsBar->Show();
        m_mainPanel->Layout();
    }
}
