#include "ui/main/form_detail.h"

#include "base/quote_format.h"
#include "base/ui_text.h"
#include "market/minute_thread.h"
#include "market/quote_store.h"
#include "market/trade_date.h"
#include "store/settings.h"
#include "ui/common/app_icon.h"
#include "ui/common/price_colour.h"
#include "ui/logic/detail_text.h"
#include "ui/logic/holdings.h"
#include "ui/logic/market_settings.h"
#include "ui/logic/ui_texts.h"
#include "ui/main/minute_chart_panel.h"

#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <ctime>
#include <optional>
#include <utility>

namespace {

// The chart's text while there is no minute line to draw.
const char* const kNoMinuteLineText = "暂无分时数据";

std::optional<StockQuote> StoredQuote(const StockCode& code) {
    if (code.empty())
        return std::nullopt;
    for (const StockQuote& q : QuoteStore::Instance().GetQuotes())
        if (q.code == code)
            return q;
    return std::nullopt;
}

void SetText(wxStaticText* cell, const wxString& text) {
    if (cell->GetLabel() != text)
        cell->SetLabel(text);
}

// The holding rows: 持仓 (the shares, "未设置" in light grey without any, and their value) and
// 盈亏 (the profit and today's, coloured by their signs).
void ShowHoldingRows(wxStaticText* shares, wxStaticText* value, wxStaticText* profit, wxStaticText* today,
                     const StockQuote& quote, const Holding& holding) {
    const DetailHoldingTexts texts = MakeDetailHoldingTexts(ComputeHolding(quote, holding));
    const std::pair<wxStaticText*, wxColour> cells[] = {
        {shares, texts.shares.empty() ? *wxLIGHT_GREY : DirectionColour(0)},
        {value, DirectionColour(0)},
        {profit, DirectionColour(texts.profitDirection)},
        {today, DirectionColour(texts.todayDirection)}};
    const wxString labels[] = {texts.shares.empty() ? T(kCostNotSet) : texts.shares, texts.marketValue,
                               texts.profit, texts.todayProfit};
    for (size_t i = 0; i < std::size(cells); ++i) {
        SetText(cells[i].first, labels[i]);
        if (cells[i].first->GetForegroundColour() != cells[i].second) {
            cells[i].first->SetForegroundColour(cells[i].second);
            cells[i].first->Refresh();
        }
    }
}

} // namespace

FormDetail::FormDetail(wxWindow* parent, long style, std::function<std::time_t()> utcClock)
    : FrameDetail(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(300, 500), style),
      utcClock_(std::move(utcClock)) {
    Settings& s = Settings::Instance();
    // Without a stored height, one that shows every row, the holding rows included, where the
    // designed 500 pixels would cut the order book (a larger desktop font). A stored height stays.
    if (!s.IsLayoutKeyStored("DetailFormHeight"))
        s.SetLayoutDefault("DetailFormHeight",
                           std::max(s.GetDetailFormHeight(), GetSizer()->ComputeFittingWindowSize(this).y));
    // At the stored place once it is first shown, even where a window manager places it itself.
    placer_.PlaceAt(FitToDisplays(
        wxRect(s.GetDetailFormX(), s.GetDetailFormY(), s.GetDetailFormWidth(), s.GetDetailFormHeight())));
    SetIcon(AppIcon());
    // Without a border there is no close box: the link takes its place.
    m_closeLink->Show(!(style & wxCAPTION));
    ApplyBackground();
    Bind(EVT_MINUTE_DONE, &FormDetail::OnMinuteDone, this);
}

FormDetail::~FormDetail() {
    // A fetch still out posts nothing to a window that is gone.
    DetachMinuteOwner(this);
    Unbind(EVT_MINUTE_DONE, &FormDetail::OnMinuteDone, this);
}

void FormDetail::ShowStock(const StockCode& code, const wxString& status, const wxColour& statusColour) {
    code_ = code;
    SetTransparent(static_cast<wxByte>(std::clamp(Settings::Instance().GetTransparent(), 0, 255)));
    const bool opening = !IsShown();
    if (code_ != minuteCode_) {
        minuteCode_ = code_;
        minuteDay_ = TradeDate();
        minuteError_.clear();
        m_minuteChart->ClearLine(T("正在获取分时数据..."));
        m_minuteChart->SetNote(wxEmptyString);
    }
    // Opening the window or switching the stock always asks for the day's line (first, so that
    // UpdateDetail finds it out and asks no second time).
    FetchMinuteLine();
    UpdateDetail();
    if (opening) {
        SetStatus(status, statusColour);
        everShown_ = true;
        Show();
    }
}

void FormDetail::UpdateDetail() {
    const std::optional<StockQuote> found = StoredQuote(code_);
    if (!found)
        return;
    const StockQuote& q = *found;
    const double pc = q.prevClose;
    const wxString title = q.name + " (" + q.code.Mid(2) + ")";
    if (GetTitle() != title)
        SetTitle(title);

    SetText(m_overviewValue[PrevClose], FormatPrice(pc));
    const double values[] = {q.open, q.high, q.low};
    for (int i = 0; i < 3; ++i) {
        const int row = Open + i;
        SetText(m_overviewValue[row], FormatPrice(values[i]));
        ApplyPriceColour(m_overviewValue[row], pc, values[i]);
        SetText(m_overviewExtra[row], FormatPercent(PercentChange(values[i], pc)));
        ApplyPriceColour(m_overviewExtra[row], pc, values[i]);
    }
    SetText(m_overviewValue[Price], FormatPrice(q.price));
    ApplyPriceColour(m_overviewValue[Price], pc, q.price);
    SetText(m_overviewExtra[Price], FormatPercent(q.changePercent));
    ApplyPriceColour(m_overviewExtra[Price], pc, q.price);
    SetText(m_overviewValue[Amount], FormatAmount(q.amount));
    SetText(m_statusText, DetailStatusText(status_, q.tradeDate));

    for (int level = 0; level < kLevels; ++level) {
        SetText(m_askPrice[level], FormatPrice(q.askPrice[level]));
        SetText(m_askVolume[level], FormatVolume(q.askVolume[level]));
        ApplyPriceColour(m_askPrice[level], pc, q.askPrice[level]);
        ApplyPriceColour(m_askVolume[level], pc, q.askPrice[level]);
        SetText(m_bidPrice[level], FormatPrice(q.bidPrice[level]));
        SetText(m_bidVolume[level], FormatVolume(q.bidVolume[level]));
        ApplyPriceColour(m_bidPrice[level], pc, q.bidPrice[level]);
        ApplyPriceColour(m_bidVolume[level], pc, q.bidPrice[level]);
    }
    UpdateCostRow();
    m_page->Layout();
    UpdateMinuteChart();
}

void FormDetail::UpdateCostRow() {
    const std::optional<StockQuote> found = StoredQuote(code_);
    if (!found)
        return;
    const wxString costText = Settings::Instance().GetCost(code_);
    wxStaticText* costCell = m_overviewValue[Cost];
    wxStaticText* profitCell = m_overviewExtra[Cost];
    if (!costText.empty()) {
        const double cost = ParseNumber(costText);
        SetText(costCell, FormatPrice(cost));
        SetText(profitCell, FormatPercent(PercentChange(found->price, cost)));
        ApplyPriceColour(costCell, cost, found->price);
        ApplyPriceColour(profitCell, cost, found->price);
    } else {
        SetText(costCell, T(kCostNotSet));
        costCell->SetForegroundColour(*wxLIGHT_GREY);
        costCell->Refresh();
        SetText(profitCell, wxEmptyString);
    }
    ShowHoldingRows(m_overviewValue[Shares], m_overviewExtra[Shares], m_overviewValue[Profit],
                    m_overviewExtra[Profit], *found, HoldingOf(Settings::Instance(), *found, utcClock_()));
    m_page->Layout();
}

void FormDetail::SetStatus(const wxString& text, const wxColour& colour) {
    status_ = text;
    const std::optional<StockQuote> found = StoredQuote(code_);
    m_statusText->SetLabel(DetailStatusText(status_, found ? found->tradeDate : TradeDate()));
    m_statusText->SetForegroundColour(colour);
    m_statusText->Refresh();
    m_page->Layout();
}

void FormDetail::ApplyBackground() {
    const wxColour colour = ColourFromSetting(Settings::Instance().GetBackground());
    m_outerPanel->SetBackgroundColour(colour);
    m_notebook->SetBackgroundColour(colour);
    m_outerPanel->Refresh();
    m_notebook->Refresh();
}

void FormDetail::SaveLayout() {
    // A window manager's placement, or our bringing back of a window lost off-screen, is not the
    // user's choice: only a move or resize after the window settled is written.
    if (!everShown_ || !placer_.MovedSinceSettled())
        return;
    const wxRect r = GetRect();
    DetailWindowLayout layout;
    layout.height = r.height;
    layout.width = r.width;
    layout.x = r.x;
    layout.y = r.y;
    Settings::Instance().SaveDetailWindowLayout(layout);
}

// ---- the intraday chart ----

void FormDetail::FetchMinuteLine() {
    if (code_.empty())
        return;
    lastMinuteFetch_ = std::time(nullptr);
    if (StartMinuteFetch(this, code_, NetworkOptionsOf(Settings::Instance())))
        ++minuteFetches_;
    else
        ShowMinuteError(T("分时数据未更新 - 不能创建线程"));
}

void FormDetail::UpdateMinuteChart() {
    Settings& s = Settings::Instance();
    m_minuteChart->SetColours(ColourFromSetting(s.GetUpColor()), ColourFromSetting(s.GetDownColor()),
                              ColourFromSetting(s.GetEqualColor()), ColourFromSetting(s.GetBackground()));
    const std::optional<StockQuote> found = StoredQuote(code_);
    if (!found || code_ != minuteCode_)
        return;
    FollowQuote(*found, utcClock_());
    if (IsShown() && minuteFetches_ == 0 && std::time(nullptr) - lastMinuteFetch_ >= minuteInterval_)
        FetchMinuteLine();
}

void FormDetail::ShowMinuteError(const wxString& error) {
    minuteError_ = error;
    const std::optional<StockQuote> found = StoredQuote(code_);
    FollowQuote(found ? *found : StockQuote(), utcClock_());
}

void FormDetail::FollowQuote(const StockQuote& quote, std::time_t now) {
    // A line of another day than the quote's is never drawn around the quote's previous close,
    // nor extended with its price; a line that is not today's says whose it is.
    const MinuteLineDay day = MinuteLineDayOf(minuteDay_, quote, now);
    m_minuteChart->SetPrevClose(day.prevClose);
    m_minuteChart->SetNote(day.note.empty() || minuteError_.empty() ? day.note + minuteError_
                                                                    : day.note + "  " + minuteError_);
    if (day.followsQuote)
        m_minuteChart->ExtendWithPrice(quote.price, BeijingSecondOfDay(now) / 60);
}

void FormDetail::OnMinuteDone(wxThreadEvent& event) {
    minuteFetches_ = std::max(0, minuteFetches_ - 1);
    const MinuteOutcome outcome = event.GetPayload<MinuteOutcome>();
    if (outcome.code != code_)
        return; // an answer for the stock shown before
    if (!outcome.error.empty()) {
        // The last line stays; only the chart says that it is not current.
        if (!m_minuteChart->HasLine())
            m_minuteChart->ClearLine(T(kNoMinuteLineText));
        ShowMinuteError(T("分时数据未更新: ") + outcome.error);
        return;
    }
    minuteDay_ = MinuteLineDate(outcome.answer.date);
    minuteError_.clear();
    const std::optional<StockQuote> found = StoredQuote(code_);
    const StockQuote quote = found ? *found : StockQuote();
    const std::time_t now = utcClock_();
    if (outcome.answer.status != MinuteStatus::Ok)
        m_minuteChart->ClearLine(T(kNoMinuteLineText));
    else
        m_minuteChart->SetLine(outcome.answer.points, MinuteLineDayOf(minuteDay_, quote, now).prevClose);
    FollowQuote(quote, now);
}

// ---- closing hides ----

void FormDetail::OnClose(wxCloseEvent& event) {
    if (event.CanVeto())
        event.Veto();
    Hide();
}

void FormDetail::OnCloseLinkClick(wxHyperlinkEvent&) {
    Hide();
}

// ---- moving the window by its body ----
// Positions come from the pointer on the screen: an event's own coordinates are relative to
// whichever child got it (group boxes even to an inner origin), which means nothing to the frame.

void FormDetail::OnLeftDown(wxMouseEvent& event) {
    if (!HasCapture())
        CaptureMouse();
    dragging_ = true;
    dragOffset_ = wxGetMousePosition() - GetPosition();
    event.Skip();
}

void FormDetail::OnMotion(wxMouseEvent& event) {
    if (dragging_ && event.Dragging() && event.LeftIsDown() && HasCapture())
        Move(wxGetMousePosition() - dragOffset_);
    event.Skip();
}

void FormDetail::OnLeftUp(wxMouseEvent& event) {
    dragging_ = false;
    if (HasCapture())
        ReleaseMouse();
    event.Skip();
}

void FormDetail::OnMouseCaptureLost(wxMouseCaptureLostEvent&) {
    // Another grab took the pointer (a menu, a global key grab): the drag ends here.
    dragging_ = false;
}
