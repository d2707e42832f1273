#pragma once

#include "market/stock_quote.h"
#include "platform/global_hotkey.h"
#include "platform/nested_loops.h"
#include "platform/status_icon.h"
#include "ui/common/window_placer.h"
#include "ui/logic/closed_day_watch.h"
#include "ui/logic/holdings.h"
#include "ui/logic/list_commands.h"
#include "ui/logic/sparkline_lines.h"
#include "ui/main/edge_docker.h"
#include "ui/main/frame_main.h"
#include "ui/main/sparkline_image.h"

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

// The main window's logic: the quote list, the refresh cycle and the show/hide hotkey.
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
    // The options menu's "导入自选股..." and "导出自选股...": a file chosen in the native dialog, a
    // summary to confirm before an import changes anything, a forced refresh after it.
    void ImportStocksCommand();
    void ExportStocksCommand();
    // Tests a quote against its stock's alerts; a condition that holds is removed and told in a popup.
    void EvaluateAlerts(const StockQuote& quote);
    void RaiseAlarm(const StockQuote& quote, const AlertCondition& condition, const wxString& text);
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
    void OnEdgeTimer(wxTimerEvent& event);
    // Runs the edge timer while AutoDock is on and a shown window is in an edge zone; stops it
    // otherwise.
    void UpdateEdgeTimer();
    void WatchPlace(wxWindow* window);
    void StopWatchingPlace(wxWindow* window);
    template <class Event> void OnPlaceChanged(Event& event) {
        UpdateEdgeTimer();
        event.Skip();
    }
    void OnCostChanged(wxCommandEvent& event);
    // The money columns and the totals line (form_main_holdings.cpp): widths that fit their
    // figures, the rows of the quotes with the stored holdings, the totals line shown while a
    // stock has shares.
    void FitHoldingColumns();
    void ShowHoldings(const std::vector<StockQuote>& quotes);
    void ShowTotals(const HoldingTotals& totals);
    // The 走势 column (form_main_sparklines.cpp): each visible stock's minute line fetched at most
    // once a minute in the refresh cycle, one batch at a time, only while the column is shown;
    // between fetches the lines follow the quotes.
    void UpdateSparklines(const std::vector<StockQuote>& quotes);
    void OnMinuteDone(wxThreadEvent& event);
    void DrawSparklineOf(const wxString& code);
    std::vector<wxString> VisibleCodes() const;
    int SparklineColumnWidth() const;
    void OnListBeginDrag(wxListEvent& event);
    void OnStatusIconCommand(StatusIconCommand command);
    void RegisterHotkey();
    void OnHotkey(const Shortcut& pressed);
    void SetStatus(const wxString& text, const wxColour& colour);
    void ShowAdjustSettingsLink(bool show);
    int RefreshPeriodMs() const;
    bool IsColumnShown(int column) const;
    // Whether a point of the list's row area is on a row (not the empty part below the rows).
    bool IsOnRow(const wxPoint& rowAreaPoint) const;

    bool closing_ = false;
    std::vector<StockQuote> shownQuotes_;         // what the rows show, for a change of a holding
    std::vector<wxString> unanswered_;            // codes the last answer named without a quote
    int holdingWidths_[kHoldingColumnCount] = {}; // the money columns' widths while shown
    SparklineLines sparklines_;
    SparklineColours sparklineColours_;
    wxSize sparklineSize_;           // the pictures' size now (logical pixels)
    double sparklineScale_ = 0;      // and the screen scale they were drawn for
    bool sparklineFetchOut_ = false; // a batch of minute-line fetches is running
    FormDetail* detail_ = nullptr;   // made hidden at its first use, destroyed on close
    EdgeDocker mainDocker_;
    EdgeDocker detailDocker_;
    int hotkeyModifiers_ = 0;
    int hotkeyKeyCode_ = 0;
    GlobalHotkey hotkey_;
    WindowPlacer placer_{this};
    wxPoint dragOffset_;
    wxTimer edgeTimer_;
    wxTimer refreshTimer_;
    NestedLoopWatch nestedLoops_;
    bool quitWaiting_ = false; // a quit waits for the nested loops it asked to end
    // The answers' word on whether the market is closed today, and the UTC clock of that rule and
    // of the closing-day table (tests set their own instant).
    ClosedDayWatch closedDayWatch_;
    std::function<std::time_t()> utcClock_ = [] { return std::time(nullptr); };

    RefreshThread* worker_ = nullptr; // written only by the refresh threads' registry, under its lock
    bool menuOpen_ = false;           // a pop-up menu takes the keyboard: the list keeps its selection
    bool rowDragging_ = false;        // so does our own row drag, which selects the row where it lands
    std::unique_ptr<wxMenu> listMenu_;
    std::unique_ptr<wxMenu> optionsMenu_;
    std::unique_ptr<StatusIcon> statusIcon_;
};
