#pragma once

#include "market/stock_quote.h"
#include "platform/nested_loops.h"
#include "platform/status_icon.h"
#include "ui/common/window_placer.h"
#include "ui/logic/closed_day_watch.h"
#include "ui/logic/list_commands.h"
#include "ui/main/edge_hiding.h"
#include "ui/main/frame_main.h"
#include "ui/main/holding_rows.h"
#include "ui/main/list_sparklines.h"
#include "ui/main/show_hide_hotkey.h"
#include "ui/main/totals_line.h"

#include <wx/panel.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <ctime>
#include <functional>
#include <memory>
#include <vector>

class wxDialog;
class wxMenu;

class FormDetail;
class RefreshThread;
class wxThreadEvent;

// The main window's logic: the quote list, the refresh cycle, the menus and the window's ways on
// and off the screen. Its features of their own are owned here and wired to the window: the rows
// with their holdings (HoldingRows), the totals line (TotalsLine), the 走势 column
// (ListSparklines), edge hiding (EdgeHiding), the show/hide hotkey (ShowHideHotkey), the
// watch-list import and export (watch_list_transfer_dialogs.h) and the alert popups
// (alert_alarms.h).
class FormMain : public FrameMain {
public:
    FormMain(const wxString& title, const wxPoint& pos, const wxSize& size, long style);
    ~FormMain() override;

    // Refills the list and the status line from the quote store.
    void UpdateQuoteList();
    // Header, background and column widths from the settings.
    void ApplyDisplaySettings();
    // Everything the options dialog may have changed, without fetching.
    void ApplyOptions();
    // Starts a refresh thread when one is due (always when forced).
    void StartRefresh(bool forced);

    // Stock commands on the selected row (nothing without one).
    void MoveSelectedStock(int delta);
    void DeleteSelectedStock();
    void AddStocksCommand();
    // The cost and alert dialogs for the selected stock.
    void SetCostCommand();
    void SetAlertsCommand();
    void OpenStockPage(StockSite site);
    void ShowDetailsCommand();
    // The selected row, -1 when none.
    long SelectedRow() const;
    // Recomputes which items of the list menu are enabled (done at every opening).
    void UpdateListMenuState();
    // Where the options menu's bottom-left corner goes, in screen coordinates.
    wxPoint OptionsMenuAnchor() const;

    // The main window on the screen and in front, brought back from an edge if hidden there
    // (the running copy's answer to a second start, tickora --show, the status icon).
    void BringBack(const std::string& activationToken);
    void HideWindow();
    // Hides a window that is on the screen; brings back one that is hidden or hidden at an edge.
    void ToggleWindow(const std::string& activationToken);
    // Closes the window the usual way (the program ends), cancelling an open dialog first.
    void QuitCommand();

    // The detail window, made hidden at its first use.
    FormDetail* GetDetailWindow();

private:
    friend struct FormMainTestAccess;

    void OnClose(wxCloseEvent& event) override;
    void OnLeftDown(wxMouseEvent& event) override;
    void OnLeftUp(wxMouseEvent& event) override;
    void OnMotion(wxMouseEvent& event) override;
    void OnMouseCaptureLost(wxMouseCaptureLostEvent& event) override;
    void OnListKillFocus(wxFocusEvent& event) override;
    void OnListLeftDClick(wxMouseEvent& event) override;
    void OnListColBeginDrag(wxListEvent& event) override;
    void OnListInsertItem(wxListEvent& event) override;
    void OnListDeleteItem(wxListEvent& event) override;
    void OnSettingsLinkClick(wxHyperlinkEvent& event) override;
    void OnAdjustSettingsLinkClick(wxHyperlinkEvent& event) override;

    void BuildMenus();
    void OnListContextMenu(wxContextMenuEvent& event);
    void OnMenuCommand(wxCommandEvent& event);

    void OnQuotesRefreshed(wxThreadEvent& event);
    void OnOptionsApplied(wxCommandEvent& event);
    void OnRefreshTimer(wxTimerEvent& event);
    void OnCostChanged(wxCommandEvent& event);
    void OnListBeginDrag(wxListEvent& event);
    void OnStatusIconCommand(StatusIconCommand command);
    // The show/hide hotkey was pressed.
    void OnHotkey();
    void SetStatus(const wxString& text, const wxColour& colour);
    void ShowAdjustSettingsLink(bool show);
    int RefreshPeriodMs() const;
    // Whether a point of the list's row area is on a row (not the empty part below the rows).
    bool IsOnRow(const wxPoint& rowAreaPoint) const;

    bool closing_ = false;
    FormDetail* detail_ = nullptr; // made hidden at its first use, destroyed on close
    WindowPlacer placer_{this};
    wxPoint dragOffset_;
    wxTimer refreshTimer_;
    NestedLoopWatch nestedLoops_;
    bool quitWaiting_ = false; // a quit waits for the nested loops it asked to end
    // The answers' word on whether the market is closed today, and the UTC clock of that rule and
    // of the closing-day table (tests set their own instant).
    ClosedDayWatch closedDayWatch_;
    std::function<std::time_t()> utcClock_ = [] { return std::time(nullptr); };

    HoldingRows holdingRows_{*m_quoteList, [this] { return utcClock_(); }};
    TotalsLine totalsLine_{{m_totalsBar, m_totalsTodayText, m_totalsProfitText, m_totalsPercentText},
                           *m_mainPanel,
                           *m_quoteList};
    ListSparklines listSparklines_{
        *m_quoteList, [this] { return IsShown(); },
        [this]() -> const std::vector<StockQuote>& { return holdingRows_.Listed(); }};
    EdgeHiding edgeHiding_{*this, placer_, [this] { StartRefresh(true); }};
    ShowHideHotkey hotkey_{[this] { OnHotkey(); }};

    RefreshThread* worker_ = nullptr; // written only by the refresh threads' registry, under its lock
    bool menuOpen_ = false;           // a pop-up menu takes the keyboard: the list keeps its selection
    bool rowDragging_ = false;        // so does our own row drag, which selects the row where it lands
    std::unique_ptr<wxMenu> listMenu_;
    std::unique_ptr<wxMenu> optionsMenu_;
    std::unique_ptr<StatusIcon> statusIcon_;
};
