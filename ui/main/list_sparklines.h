#pragma once

#include "market/stock_quote.h"
#include "ui/logic/sparkline_lines.h"
#include "ui/main/sparkline_image.h"

#include <wx/event.h>

#include <functional>
#include <vector>

class QuoteListCtrl;
class wxThreadEvent;

// The quote list's sparklines (its 走势 column): each visible stock's minute line fetched at most
// once a minute in the refresh cycle, one batch at a time, only while the column is shown and the
// window is on the screen; between fetches the lines follow the quotes. The fetches answer here.
class ListSparklines : public wxEvtHandler {
public:
    // onScreen: whether the window is shown (nothing is fetched while it is not). listedQuotes:
    // the quotes the rows show, whose previous close is the middle line of a stock's picture.
    ListSparklines(QuoteListCtrl& list, std::function<bool()> onScreen,
                   std::function<const std::vector<StockQuote>&()> listedQuotes);
    ~ListSparklines() override;
    ListSparklines(const ListSparklines&) = delete;
    ListSparklines& operator=(const ListSparklines&) = delete;

    // After a refresh: the pictures of the quotes' stocks (none while the column is off), and a
    // batch of fetches for the due stocks in view.
    void Update(const std::vector<StockQuote>& quotes);
    // The column's width: the picture and the list's margins around it.
    int Width() const;

private:
    friend struct ListSparklinesTestAccess;

    void OnMinuteDone(wxThreadEvent& event);
    void DrawSparklineOf(const wxString& code);
    std::vector<wxString> VisibleCodes() const;

    QuoteListCtrl& list_;
    std::function<bool()> onScreen_;
    std::function<const std::vector<StockQuote>&()> listedQuotes_;
    SparklineLines sparklines_;
    SparklineColours sparklineColours_;
    wxSize sparklineSize_;           // the pictures' size now (logical pixels)
    double sparklineScale_ = 0;      // and the screen scale they were drawn for
    bool sparklineFetchOut_ = false; // a batch of minute-line fetches is running
};
