#include "ui/main/form_main.h"

#include "base/ui_text.h"
#include "market/minute_thread.h"
#include "market/quote_store.h"
#include "market/refresh_status.h"
#include "market/refresh_thread.h"
#include "platform/window_manager.h"
#include "store/settings.h"
#include "ui/common/app_events.h"
#include "ui/common/app_icon.h"
#include "ui/common/price_colour.h"
#include "ui/logic/closed_day_watch.h"
#include "ui/logic/edge_dock.h"
#include "ui/logic/market_settings.h"
#include "ui/logic/quote_rows.h"
#include "ui/logic/refresh_rule.h"
#include "ui/logic/ui_texts.h"
#include "ui/main/default_layout.h"
#include "ui/main/form_detail.h"
#include "ui/main/main_window_style.h"
#include "ui/main/my_text_drop_target.h"

#include <wx/display.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include <cmath>

namespace {

enum { kRefreshTimerId = wxID_HIGHEST + 1, kEdgeTimerId };

const char* const kColumnHeaders[kQuoteListColumns] = {"hide",     kCodeHeading, kNameHeading, "价格",
                                                       "涨幅%",    "持仓",       "市值",       "今日盈亏",
                                                       "持有盈亏", "盈亏%",      "走势"};
const int kColumnAlign[kQuoteListColumns] = {wxLIST_FORMAT_LEFT,  wxLIST_FORMAT_CENTRE, wxLIST_FORMAT_CENTRE,
                                             wxLIST_FORMAT_RIGHT, wxLIST_FORMAT_CENTRE, wxLIST_FORMAT_RIGHT,
                                             wxLIST_FORMAT_RIGHT, wxLIST_FORMAT_RIGHT,  wxLIST_FORMAT_RIGHT,
                                             wxLIST_FORMAT_RIGHT, wxLIST_FORMAT_LEFT};

} // namespace

FormMain::FormMain(const wxString& title, const wxPoint& pos, const wxSize& size, long style)
    : FrameMain(nullptr, wxID_ANY, title, pos, size, style), edgeTimer_(this, kEdgeTimerId),
      refreshTimer_(this, kRefreshTimerId) {
    Settings& settings = Settings::Instance();
    // At the stored place, or back on a display when that place is on none of them.
    placer_.PlaceAt(FitToDisplays(wxRect(pos, size)));
    SetIcon(AppIcon());
    BuildMenus();

    Bind(EVT_QUOTES_REFRESHED, &FormMain::OnQuotesRefreshed, this);
    Bind(EVT_OPTIONS_APPLIED, &FormMain::OnOptionsApplied, this);
    Bind(EVT_COST_CHANGED, &FormMain::OnCostChanged, this);
    Bind(EVT_MINUTE_DONE, &FormMain::OnMinuteDone, this);
    m_quoteList->Bind(wxEVT_LIST_BEGIN_DRAG, &FormMain::OnListBeginDrag, this);
    Bind(wxEVT_TIMER, &FormMain::OnRefreshTimer, this, kRefreshTimerId);
    Bind(wxEVT_TIMER, &FormMain::OnEdgeTimer, this, kEdgeTimerId);

    for (int i = 0; i < kQuoteListColumns; ++i)
        m_quoteList->InsertColumn(i, T(kColumnHeaders[i]), kColumnAlign[i]);
    m_quoteList->SetColumnWidth(0, 0);
    FitHoldingColumns();
    // A first run may want a wider window than the designed one: placed at that width instead.
    if (const int width = FitDefaultLayout(*this, *m_quoteList); width != size.x)
        placer_.PlaceAt(FitToDisplays(wxRect(pos, wxSize(width, size.y))));

    SetTransparent(static_cast<wxByte>(std::clamp(settings.GetTransparent(), 0, 255)));
    ApplyDisplaySettings();
    m_adjustSettingsLink->Hide();
    m_bottomBar->Layout();
    m_quoteList->SetDropTarget(new MyTextDropTarget(m_quoteList));

    // The edge timer watches the pointer only while a window sits in an edge zone or is hidden
    // there: every move, resize, show or hide of either window, and a change of the displays,
    // looks again.
    WatchPlace(this);
    Bind(wxEVT_DISPLAY_CHANGED, &FormMain::OnPlaceChanged<wxDisplayChangedEvent>, this);

    StartRefresh(true);
    UpdateEdgeTimer();
    refreshTimer_.Start(RefreshPeriodMs());
    RegisterHotkey();
    SetWorkspaceHints(this, settings.GetAlwaysTop());

    statusIcon_ = std::make_unique<StatusIcon>(
        std::vector<StatusIconItem>{{StatusIconCommand::Toggle, T("显示/隐藏 Tickora")},
                                    {StatusIconCommand::Refresh, T("刷新")},
                                    {StatusIconCommand::Options, T("选项...")},
                                    {StatusIconCommand::About, T("关于...")},
                                    {StatusIconCommand::Quit, wxString()},
                                    {StatusIconCommand::Quit, T("退出")}},
        ResourceBitmap("ICON_LOGO"), kAppIconName,
        [this](StatusIconCommand command) { CallAfter([this, command] { OnStatusIconCommand(command); }); });
    statusIcon_->SetEnabled(settings.GetTrayIcon());

    if (settings.GetWatchList() == kDefaultWatchList)
        m_quoteList->SetToolTip(T(kAddStockHint));
}

FormMain::~FormMain() {
    closing_ = true;
    // The base classes and the children outlive this part of the object by a little.
    StopWatchingPlace(this);
    if (detail_)
        StopWatchingPlace(detail_);
    Unbind(wxEVT_DISPLAY_CHANGED, &FormMain::OnPlaceChanged<wxDisplayChangedEvent>, this);
    refreshTimer_.Stop();
    edgeTimer_.Stop();
    // A window hidden at an edge gives its strip back: other windows may use that edge again.
    mainDocker_.ReleaseEdge(this);
    if (detail_)
        detailDocker_.ReleaseEdge(detail_);
    hotkey_.Unregister();
    statusIcon_.reset();
    // A refresh still running must neither post to this window nor touch worker_.
    DetachRefreshOwner(this);
    DetachMinuteOwner(this);
}

int FormMain::RefreshPeriodMs() const {
    return RefreshPeriodFor(Settings::Instance().GetFrequency());
}

bool FormMain::IsColumnShown(int column) const {
    Settings& s = Settings::Instance();
    switch (column) {
    case 1:
        return s.GetShowCode();
    case 2:
        return s.GetShowName();
    case 3:
        return s.GetShowPrice();
    case 4:
        return s.GetShowPerc();
    case kFirstHoldingColumn + SharesColumn:
        return s.GetShowShares();
    case kFirstHoldingColumn + MarketValueColumn:
        return s.GetShowMarketValue();
    case kFirstHoldingColumn + TodayProfitColumn:
        return s.GetShowTodayProfit();
    case kFirstHoldingColumn + ProfitColumn:
        return s.GetShowProfit();
    case kFirstHoldingColumn + ProfitPercentColumn:
        return s.GetShowProfitPerc();
    case kSparklineColumn:
        return s.GetShowSparkline();
    default:
        return false;
    }
}

// ---- refresh cycle ----

void FormMain::StartRefresh(bool forced) {
    Settings& s = Settings::Instance();
    RefreshRuleInput in;
    in.forced = forced;
    if (!forced) {
        in.now = wxDateTime::UNow();
        in.autoRefresh = s.GetAutoRefresh();
        in.stopOnWeekend = s.GetStopRefreshOnWeekend();
        in.stopOnHoliday = s.GetStopRefreshOnHoliday();
        const std::time_t utc = utcClock_();
        in.exchangeDate = BeijingDateOf(utc);
        in.marketClosedToday = closedDayWatch_.HoldsRefreshBack(utc);
        in.alertsKeepAlive = s.GetEnableAlarm() && !s.GetAlertRecords().empty();
        in.detailShown = detail_ && detail_->IsShown();
        in.mainDocked = s.mainDocked;
        in.detailDocked = s.detailDocked;
        in.morningFrom = s.MFromToday();
        in.morningTo = s.MToToday();
        in.afternoonFrom = s.LFromToday();
        in.afternoonTo = s.LToToday();
    }
    if (!IsRefreshDue(in))
        return;

    auto* thread = new RefreshThread(this, &worker_, MakeRefreshRequest(s));
    if (thread->Create() != wxTHREAD_NO_ERROR) {
        m_statusText->SetLabel(T("刷新失败 - 不能创建刷新线程"));
        delete thread;
        return;
    }
    if (thread->Run() != wxTHREAD_NO_ERROR) {
        m_statusText->SetLabel(T("刷新失败 - 不能运行刷新线程"));
        delete thread;
        return;
    }
}

void FormMain::OnRefreshTimer(wxTimerEvent&) {
    if (!closing_)
        StartRefresh(false);
}

FormDetail* FormMain::GetDetailWindow() {
    // Made at its first use: most runs never open it, and its many controls would hold the main
    // window back at start.
    if (!detail_ && !closing_) {
        Settings& s = Settings::Instance();
        detail_ = new FormDetail(this, MainWindowStyle(s.GetNoBorder(), s.GetAlwaysTop()),
                                 [this] { return utcClock_(); });
        SetWorkspaceHints(detail_, s.GetAlwaysTop());
        WatchPlace(detail_);
    }
    return detail_;
}

void FormMain::WatchPlace(wxWindow* window) {
    window->Bind(wxEVT_MOVE, &FormMain::OnPlaceChanged<wxMoveEvent>, this);
    window->Bind(wxEVT_SIZE, &FormMain::OnPlaceChanged<wxSizeEvent>, this);
    window->Bind(wxEVT_SHOW, &FormMain::OnPlaceChanged<wxShowEvent>, this);
}

void FormMain::StopWatchingPlace(wxWindow* window) {
    window->Unbind(wxEVT_MOVE, &FormMain::OnPlaceChanged<wxMoveEvent>, this);
    window->Unbind(wxEVT_SIZE, &FormMain::OnPlaceChanged<wxSizeEvent>, this);
    window->Unbind(wxEVT_SHOW, &FormMain::OnPlaceChanged<wxShowEvent>, this);
}

void FormMain::UpdateEdgeTimer() {
    if (closing_)
        return;
    const int screenWidth = wxGetDisplaySize().GetWidth();
    const bool wanted = Settings::Instance().GetAutoDock() &&
                        ((IsShown() && InEdgeZone(screenWidth, GetRect())) ||
                         (detail_ && detail_->IsShown() && InEdgeZone(screenWidth, detail_->GetRect())));
    if (wanted && !edgeTimer_.IsRunning())
        edgeTimer_.Start(100);
    else if (!wanted && edgeTimer_.IsRunning())
        edgeTimer_.Stop();
}

void FormMain::OnEdgeTimer(wxTimerEvent&) {
    Settings& s = Settings::Instance();
    if (closing_ || !s.GetAutoDock())
        return;
    // A window hidden with the hotkey is not at an edge: it stays as it is. A window still being
    // placed is left to its placer, which would undo the edge's move.
    const bool main = IsShown() && placer_.HasSettled() && mainDocker_.Step(this, s.mainDocked);
    const bool detail = detail_ && detail_->IsShown() && detail_->GetPlacer().HasSettled() &&
                        detailDocker_.Step(detail_, s.detailDocked);
    if (EdgeTickWantsRefresh(main, detail, s.GetEnableAlarm() && !s.GetAlertRecords().empty()))
        StartRefresh(true);
    UpdateEdgeTimer();
}

void FormMain::OnCostChanged(wxCommandEvent& event) {
    // A holding changed: its row and the totals show it at once, without waiting for a refresh.
    if (!closing_)
        ShowHoldings(shownQuotes_);
    if (detail_ && detail_->IsShown())
        detail_->UpdateCostRow();
    event.Skip();
}

void FormMain::OnQuotesRefreshed(wxThreadEvent& event) {
    // The watch list follows the codes a whole answer named, unless the user changed the list
    // while the refresh was out; then the rows show what the store holds.
    const RefreshAnswer& answer = event.GetPayload<RefreshAnswer>();
    FollowAnsweredCodes(Settings::Instance(), answer);
    // The quotes' dates and prices tell whether the market trades today (closedDayWatch_).
    closedDayWatch_.Observe(answer, utcClock_());
    if (answer.error.empty())
        unanswered_ = UnansweredCodes(answer.seenCodes, answer.quotes);
    UpdateQuoteList();
}

void FormMain::OnOptionsApplied(wxCommandEvent&) {
    ApplyOptions();
}

void FormMain::ApplyOptions() {
    Settings& s = Settings::Instance();
    if (!s.GetAutoDock()) {
        // Edge hiding is over: a window hidden now comes back where it was and gives its strip
        // back, rather than staying a pixel wide until the user finds it.
        mainDocker_.StopHiding(this, s.mainDocked);
        if (detail_)
            detailDocker_.StopHiding(detail_, s.detailDocked);
    }
    SetTransparent(static_cast<wxByte>(std::clamp(s.GetTransparent(), 0, 255)));
    if (detail_ && detail_->IsShown())
        detail_->SetTransparent(static_cast<wxByte>(std::clamp(s.GetTransparent(), 0, 255)));
    for (wxTopLevelWindow* w :
         {static_cast<wxTopLevelWindow*>(this), static_cast<wxTopLevelWindow*>(detail_)})
        if (w) {
            w->SetWindowStyleFlag(s.GetAlwaysTop() ? (w->GetWindowStyleFlag() | wxSTAY_ON_TOP)
                                                   : (w->GetWindowStyleFlag() & ~wxSTAY_ON_TOP));
            SetWorkspaceHints(w, s.GetAlwaysTop());
        }
    statusIcon_->SetEnabled(s.GetTrayIcon());
    UpdateEdgeTimer();
    if (RefreshPeriodMs() != refreshTimer_.GetInterval()) {
        refreshTimer_.Stop();
        refreshTimer_.Start(RefreshPeriodMs());
    }
    if (auto shortcut = ParseShortcutText(s.GetHide());
        shortcut && (shortcut->modifiers != hotkeyModifiers_ || shortcut->keyCode != hotkeyKeyCode_))
        RegisterHotkey();
    ApplyDisplaySettings();
    UpdateQuoteList();
}

// ---- the list ----

void FormMain::SetStatus(const wxString& text, const wxColour& colour) {
    // A refresh usually changes the time only; nothing is redrawn or laid out for what stays.
    bool changed = false;
    if (m_statusText->GetLabel() != text) {
        const wxSize before = m_statusText->GetSize();
        m_statusText->SetLabel(text);
        changed = true;
        if (m_statusText->GetSize() != before)
            m_bottomBar->Layout();
    }
    if (m_statusText->GetForegroundColour() != colour) {
        m_statusText->SetForegroundColour(colour);
        changed = true;
    }
    if (changed) {
        m_statusText->Refresh();
        if (statusIcon_)
            statusIcon_->SetToolTip("Tickora  " + text);
    }
}

void FormMain::ShowAdjustSettingsLink(bool show) {
    if (m_adjustSettingsLink->Show(show))
        m_bottomBar->Layout();
}

void FormMain::UpdateQuoteList() {
    if (closing_)
        return;
    const wxDateTime now = wxDateTime::Now();
    QuoteStore& store = QuoteStore::Instance();
    const std::vector<StockQuote> quotes = store.GetQuotes();
    const wxString error = store.GetLastError();

    if (!error.empty()) {
        SetStatus(error, *wxRED);
        ShowAdjustSettingsLink(true);
        if (detail_ && detail_->IsShown())
            detail_->SetStatus(error, *wxRED);
        return;
    }
    if (quotes.empty())
        return;

    Settings& s = Settings::Instance();
    m_quoteList->SetToneColours(ColourFromSetting(s.GetUpColor()), ColourFromSetting(s.GetDownColor()),
                                ColourFromSetting(s.GetEqualColor()));
    // Rows past the last quote show stocks no longer in the watch list (the answer left a code
    // out, or a stock was deleted while a fetch was out): they go.
    ShowHoldings(quotes);
    UpdateSparklines(quotes);
    for (const StockQuote& q : quotes)
        EvaluateAlerts(q);

    s.lastRefreshTime = now;
    SetStatus(RefreshStatusText(now, store.GetFallbackSource(), closedDayWatch_.IsClosedToday(utcClock_())),
              *wxBLACK);
    ShowAdjustSettingsLink(false);
    if (detail_ && detail_->IsShown()) {
        detail_->UpdateDetail();
        detail_->SetStatus(m_statusText->GetLabel(), m_statusText->GetForegroundColour());
    }
}

void FormMain::ApplyDisplaySettings() {
    Settings& s = Settings::Instance();
    m_quoteList->SetSingleStyle(wxLC_NO_HEADER, !s.GetShowHeader());

    const wxString background = s.GetBackground();
    const wxColour current = m_quoteList->GetBackgroundColour();
    if (current.GetAsString(wxC2S_NAME | wxC2S_CSS_SYNTAX) != background) {
        const wxColour colour = ColourFromSetting(background);
        m_quoteList->SetBackgroundColour(colour);
        m_bottomBar->SetBackgroundColour(colour);
        m_statusText->SetBackgroundColour(colour);
        m_quoteList->Refresh();
        m_bottomBar->Refresh();
        if (detail_)
            detail_->ApplyBackground();
    }

    const int widths[] = {0, s.GetCodeWidth(), s.GetNameWidth(), s.GetPriceWidth(), s.GetPercWidth()};
    for (int column = 1; column <= 4; ++column)
        m_quoteList->SetColumnWidth(column, IsColumnShown(column) ? widths[column] : 0);
    for (int cell = 0; cell < kHoldingColumnCount; ++cell) {
        const int column = kFirstHoldingColumn + cell;
        m_quoteList->SetColumnWidth(column, IsColumnShown(column) ? holdingWidths_[cell] : 0);
    }
    m_quoteList->SetColumnWidth(kSparklineColumn,
                                IsColumnShown(kSparklineColumn) ? SparklineColumnWidth() : 0);
}

void FormMain::OnListColBeginDrag(wxListEvent& event) {
    const int column = event.GetColumn();
    // The sparkline's column fits its picture.
    if (column == 0 || column == kSparklineColumn || !IsColumnShown(column))
        event.Veto();
    else
        event.Skip();
}

void FormMain::OnListInsertItem(wxListEvent&) {}
void FormMain::OnListDeleteItem(wxListEvent&) {}

// ---- moving the window by its body ----

namespace {

// The pointer's screen position when the event being handled happened, from the toolkit's own
// event. Not from the event's position: the list forwards the events of its inner row area with
// positions relative to that area (below the header), so converting them through the list would
// shift the window by the header's height. Not from the pointer's current position either: in a
// busy moment it has already moved on.
wxPoint PointerOnScreen() {
    return PointerAtCurrentEvent();
}

} // namespace

void FormMain::OnLeftDown(wxMouseEvent& event) {
    wxWindow* source = static_cast<wxWindow*>(event.GetEventObject());
    if (source == m_quoteList && IsOnRow(event.GetPosition())) {
        // A press on a row selects it and may start a row drag: the window stays.
        event.Skip();
        return;
    }
    if (!HasCapture())
        CaptureMouse();
    dragOffset_ = PointerOnScreen() - GetPosition();
#ifdef __WXMSW__
    // The Windows list control takes the pointer on a press of its own (to track a selection
    // rectangle), which would end the window drag at once: it does not see a press off the rows.
    if (source == m_quoteList)
        return;
#endif
    event.Skip();
}

void FormMain::OnMotion(wxMouseEvent& event) {
    if (event.Dragging() && event.LeftIsDown() && HasCapture())
        Move(PointerOnScreen() - dragOffset_);
    event.Skip();
}

void FormMain::OnLeftUp(wxMouseEvent& event) {
    if (HasCapture())
        ReleaseMouse();
    event.Skip();
}

void FormMain::OnMouseCaptureLost(wxMouseCaptureLostEvent&) {
    // Something else took the pointer (a grab by another program, the window hidden by the
    // hotkey): the drag ends here. The capture is already gone; nothing to release.
}

bool FormMain::IsOnRow(const wxPoint& rowAreaPoint) const {
    int flags = 0;
    return m_quoteList->HitTest(rowAreaPoint, flags) != wxNOT_FOUND;
}

// ---- reordering by drag and drop ----

void FormMain::OnListBeginDrag(wxListEvent&) {
    const long row = SelectedRow();
    if (row < 0)
        return;
    if (HasCapture())
        ReleaseMouse();
    // The stock's code, not the row number: a refresh during the drag may put it on another row.
    wxTextDataObject data(m_quoteList->GetItemText(row, 0));
    wxDropSource source(data, m_quoteList);
    rowDragging_ = true;
    source.DoDragDrop(wxDrag_CopyOnly);
    rowDragging_ = false;
}

// ---- the show/hide hotkey ----

void FormMain::RegisterHotkey() {
    const auto shortcut = ParseShortcutText(Settings::Instance().GetHide());
    if (!shortcut)
        return;
    hotkeyModifiers_ = shortcut->modifiers;
    hotkeyKeyCode_ = shortcut->keyCode;
    // A combination another program holds simply does not work.
    hotkey_.Register(*shortcut, [this](const Shortcut& pressed) { OnHotkey(pressed); });
}

void FormMain::OnHotkey(const Shortcut& pressed) {
    if (pressed.modifiers != hotkeyModifiers_ || pressed.keyCode != hotkeyKeyCode_)
        return;
    if (IsShown()) {
        HideWindow();
        return;
    }
    Show(true);
    UpdateEdgeTimer();
}

// ---- the way back: second starts, tickora --toggle, the status icon ----

void FormMain::BringBack(const std::string& activationToken) {
    if (closing_)
        return;
    // A window hidden at an edge comes back where it was and stays until the pointer has been
    // over it, as if the pointer had brought it out.
    if (Settings& s = Settings::Instance(); s.mainDocked)
        mainDocker_.BringBack(this, s.mainDocked);
    BringToFront(this, activationToken);
    UpdateEdgeTimer();
}

void FormMain::HideWindow() {
    if (closing_ || !IsShown())
        return;
    // A window drag in progress ends with the window (Windows would leave the pointer with the
    // hidden window, which would then follow it).
    if (HasCapture())
        ReleaseMouse();
    Show(false);
    UpdateEdgeTimer();
}

void FormMain::ToggleWindow(const std::string& activationToken) {
    if (IsShown() && !Settings::Instance().mainDocked)
        HideWindow();
    else
        BringBack(activationToken);
}

// ---- closing ----

void FormMain::OnClose(wxCloseEvent& event) {
    closing_ = true;
    Settings& s = Settings::Instance();
    // Only a move or resize after the window settled is the user's: a window manager's own
    // placement, or our bringing back of a window lost off-screen, writes nothing.
    const bool moved = placer_.MovedSinceSettled();
    const wxRect r = moved ? GetRect() : wxRect(s.GetFormX(), s.GetFormY(), s.GetWidth(), s.GetHeight());
    MainWindowLayout layout;
    layout.height = r.height;
    layout.width = r.width;
    layout.x = r.x;
    layout.y = r.y;
    layout.codeWidth = m_quoteList->GetColumnWidth(1);
    layout.nameWidth = m_quoteList->GetColumnWidth(2);
    layout.priceWidth = m_quoteList->GetColumnWidth(3);
    layout.percWidth = m_quoteList->GetColumnWidth(4);
    s.SaveMainWindowLayout(layout);
    if (detail_) {
        detail_->SaveLayout();
        detailDocker_.ReleaseEdge(detail_);
        StopWatchingPlace(detail_);
        detail_->Destroy();
        detail_ = nullptr;
    }
    // From here the file belongs to the next start: a refresh still waiting for its answer must
    // not rewrite the watch list there when it ends.
    s.StopWriting();
    // The frame is destroyed next (the destructor releases the timers, the hotkey and any
    // running refresh thread) and the program ends.
    event.Skip();
}
