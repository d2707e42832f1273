#include "ui/main/form_main.h"

#include "base/ui_text.h"
#include "market/quote_store.h"
#include "market/refresh_status.h"
#include "market/refresh_thread.h"
#include "platform/window_manager.h"
#include "store/settings.h"
#include "ui/common/app_events.h"
#include "ui/common/app_icon.h"
#include "ui/common/price_colour.h"
#include "ui/logic/closed_day_watch.h"
#include "ui/logic/market_settings.h"
#include "ui/logic/quote_rows.h"
#include "ui/logic/refresh_rule.h"
#include "ui/logic/shown_columns.h"
#include "ui/logic/ui_texts.h"
#include "ui/main/alert_alarms.h"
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

enum { kRefreshTimerId = wxID_HIGHEST + 1 };

const char* const kColumnHeaders[kQuoteListColumns] = {"hide",     kCodeHeading, kNameHeading, "价格",
                                                       "涨幅%",    "持仓",       "市值",       "今日盈亏",
                                                       "持有盈亏", "盈亏%",      "走势"};
const int kColumnAlign[kQuoteListColumns] = {wxLIST_FORMAT_LEFT,  wxLIST_FORMAT_CENTRE, wxLIST_FORMAT_CENTRE,
                                             wxLIST_FORMAT_RIGHT, wxLIST_FORMAT_CENTRE, wxLIST_FORMAT_RIGHT,
                                             wxLIST_FORMAT_RIGHT, wxLIST_FORMAT_RIGHT,  wxLIST_FORMAT_RIGHT,
                                             wxLIST_FORMAT_RIGHT, wxLIST_FORMAT_LEFT};

} // namespace

FormMain::FormMain(const wxString& title, const wxPoint& pos, const wxSize& size, long style)
    : FrameMain(nullptr, wxID_ANY, title, pos, size, style), refreshTimer_(this, kRefreshTimerId) {
    Settings& settings = Settings::Instance();
    // At the stored place, or back on a display when that place is on none of them.
    placer_.PlaceAt(FitToDisplays(wxRect(pos, size)));
    SetIcon(AppIcon());
    BuildMenus();

    Bind(EVT_QUOTES_REFRESHED, &FormMain::OnQuotesRefreshed, this);
    Bind(EVT_OPTIONS_APPLIED, &FormMain::OnOptionsApplied, this);
    Bind(EVT_COST_CHANGED, &FormMain::OnCostChanged, this);
    m_quoteList->Bind(wxEVT_LIST_BEGIN_DRAG, &FormMain::OnListBeginDrag, this);
    Bind(wxEVT_TIMER, &FormMain::OnRefreshTimer, this, kRefreshTimerId);

    for (int i = 0; i < kQuoteListColumns; ++i)
        m_quoteList->InsertColumn(i, T(kColumnHeaders[i]), kColumnAlign[i]);
    m_quoteList->SetColumnWidth(0, 0);
    holdingRows_.FitColumns();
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
    edgeHiding_.Start();

    StartRefresh(true);
    edgeHiding_.Update();
    refreshTimer_.Start(RefreshPeriodMs());
    hotkey_.Register(settings.GetHide());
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
    // The base classes and the children outlive this part of the object by a little: edge hiding
    // does nothing from here, and stops watching the windows and gives their edge strips back when
    // it goes (the 走势 column's fetches, too, post nothing once it has gone).
    edgeHiding_.Stop();
    refreshTimer_.Stop();
    hotkey_.Unregister();
    statusIcon_.reset();
    // A refresh still running must neither post to this window nor touch worker_.
    DetachRefreshOwner(this);
}

int FormMain::RefreshPeriodMs() const {
    return RefreshPeriodFor(Settings::Instance().GetFrequency());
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
        edgeHiding_.SetDetail(detail_, &detail_->GetPlacer());
    }
    return detail_;
}

void FormMain::OnCostChanged(wxCommandEvent& event) {
    // A holding changed: its row and the totals show it at once, without waiting for a refresh.
    if (!closing_)
        totalsLine_.Show(holdingRows_.ShowAgain());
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
        holdingRows_.SetUnanswered(UnansweredCodes(answer.seenCodes, answer.quotes));
    UpdateQuoteList();
}

void FormMain::OnOptionsApplied(wxCommandEvent&) {
    ApplyOptions();
}

void FormMain::ApplyOptions() {
    Settings& s = Settings::Instance();
    if (!s.GetAutoDock())
        edgeHiding_.StopHiding();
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
    edgeHiding_.Update();
    if (RefreshPeriodMs() != refreshTimer_.GetInterval()) {
        refreshTimer_.Stop();
        refreshTimer_.Start(RefreshPeriodMs());
    }
    hotkey_.Update(s.GetHide());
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
    totalsLine_.Show(holdingRows_.Show(quotes));
    listSparklines_.Update(quotes);
    for (const StockQuote& q : quotes)
        RaiseDueAlarms(this, q);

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
        m_quoteList->SetColumnWidth(column, IsColumnShown(s, column) ? widths[column] : 0);
    for (int cell = 0; cell < kHoldingColumnCount; ++cell) {
        const int column = kFirstHoldingColumn + cell;
        m_quoteList->SetColumnWidth(column, IsColumnShown(s, column) ? holdingRows_.ColumnWidth(cell) : 0);
    }
    m_quoteList->SetColumnWidth(kSparklineColumn,
                                IsColumnShown(s, kSparklineColumn) ? listSparklines_.Width() : 0);
}

void FormMain::OnListColBeginDrag(wxListEvent& event) {
    const int column = event.GetColumn();
    // The sparkline's column fits its picture.
    if (column == 0 || column == kSparklineColumn || !IsColumnShown(Settings::Instance(), column))
        event.Veto();
    else
        event.Skip();
}

void FormMain::OnListInsertItem(wxListEvent&) {}
void FormMain::OnListDeleteItem(wxListEvent&) {}

// ---- closing ----

void FormMain::OnClose(wxCloseEvent& event) {
    closing_ = true;
    edgeHiding_.Stop();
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
        edgeHiding_.SetDetail(nullptr, nullptr);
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
