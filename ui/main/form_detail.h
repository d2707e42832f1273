#pragma once

#include "market/stock_quote.h"
#include "market/trade_date.h"
#include "store/stock_records.h"
#include "ui/common/window_placer.h"
#include "ui/main/frame_detail.h"

#include <wx/panel.h>

#include <ctime>
#include <functional>
#include <string>

class wxThreadEvent;

// The detail window's logic: one stock of the watch list in full with its order book. Created
// hidden with the main window, shown by ShowStock, hidden (never destroyed) by its close box and
// the "关闭" link; the main window destroys it.
class FormDetail : public FrameDetail {
public:
    // utcClock: now as the main window sees it (the holding's day, the chart's day and minute).
    FormDetail(wxWindow* parent, long style, std::function<std::time_t()> utcClock);
    ~FormDetail() override;

    // Remembers the stock, fills the window from the stored quotes and shows it; a window already
    // shown switches to the stock where it is. The status line is copied when it is first shown.
    void ShowStock(const StockCode& code, const wxString& status, const wxColour& statusColour);
    // Every field from the stored quote of the remembered stock; nothing when it has none.
    void UpdateDetail();
    // The cost and profit cells from the stock's stored cost, and the holding rows (持仓, 盈亏)
    // from its shares.
    void UpdateCostRow();
    // The main window's status line, followed by the trading date of the quote shown.
    void SetStatus(const wxString& text, const wxColour& colour);
    // The "Background" colour on the outer panel and the notebook.
    void ApplyBackground();
    // Stores the geometry in the Detail keys when the user moved or resized the window (edge
    // hiding included); a window never shown, or left where it was placed, writes nothing.
    void SaveLayout();

    const WindowPlacer& GetPlacer() const { return placer_; }

    // The overview rows, top to bottom.
    // (Shares and Profit are the holding rows 持仓 and 盈亏.)
    enum OverviewRow { PrevClose, Open, High, Low, Price, Amount, Cost, Shares, Profit };

private:
    friend struct FormDetailTestAccess;

    void OnClose(wxCloseEvent& event) override;
    void OnLeftDown(wxMouseEvent& event) override;
    void OnLeftUp(wxMouseEvent& event) override;
    void OnMotion(wxMouseEvent& event) override;
    void OnCloseLinkClick(wxHyperlinkEvent& event) override;
    void OnMouseCaptureLost(wxMouseCaptureLostEvent& event) override;

    // The minute line of the stock shown: fetched off the GUI thread when the window opens or
    // switches stock, then after a refresh at most once every minuteInterval_ seconds.
    void FetchMinuteLine();
    void OnMinuteDone(wxThreadEvent& event);
    // The chart after a refresh: colours, previous close, the newest point, a due fetch.
    void UpdateMinuteChart();
    // What the chart takes from the stock's quote at the UTC instant now (MinuteLineDayOf): the
    // previous close, the note and the newest point.
    void FollowQuote(const StockQuote& quote, std::time_t now);
    // The last fetch's error ("" for an answer) on the chart, beside the line's day.
    void ShowMinuteError(const wxString& error);

    StockCode code_;
    // The status line as the main window gave it; the shown quote's trading date follows it.
    wxString status_;
    wxPoint dragOffset_;
    bool dragging_ = false;
    bool everShown_ = false;
    WindowPlacer placer_{this};
    // The stock the chart's line belongs to, the trading date of that line, the last fetch's
    // error ("" after an answer), when the last fetch started and how many are out.
    StockCode minuteCode_;
    TradeDate minuteDay_;
    wxString minuteError_;
    std::function<std::time_t()> utcClock_;
    std::time_t lastMinuteFetch_ = 0;
    int minuteFetches_ = 0;
    int minuteInterval_ = 60;
};
