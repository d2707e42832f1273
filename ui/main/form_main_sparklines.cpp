// The main window's 走势 column: the day's sparkline of every visible stock.
#include "market/minute_thread.h"
#include "market/trade_date.h"
#include "store/settings.h"
#include "ui/common/price_colour.h"
#include "ui/logic/market_settings.h"
#include "ui/logic/quote_rows.h"
#include "ui/main/form_main.h"

#include <algorithm>

namespace {

// The picture's width in pixels at 96 DPI (FromDIP); its height is the row's text height.
constexpr int kSparklineWidth = 60;

bool SameColours(const SparklineColours& a, const SparklineColours& b) {
    return a.up == b.up && a.down == b.down && a.equal == b.equal;
}

} // namespace

int FormMain::SparklineColumnWidth() const {
    // The picture, and the list's margins around a cell's picture.
    return m_quoteList->FromDIP(kSparklineWidth) + m_quoteList->FromDIP(12);
}

std::vector<wxString> FormMain::VisibleCodes() const {
    const QuoteRows& rows = m_quoteList->Rows();
    std::vector<wxString> codes;
    const long top = std::max(0L, m_quoteList->GetTopItem());
    // One row more than fit whole: the half row at the bottom shows too.
    const long end = std::min(rows.Count(), top + m_quoteList->GetCountPerPage() + 1);
    for (long row = top; row < end; ++row)
        codes.push_back(rows.At(row).code);
    return codes;
}

void FormMain::UpdateSparklines(const std::vector<StockQuote>& quotes) {
    Settings& s = Settings::Instance();
    if (!s.GetShowSparkline()) {
        sparklines_.Clear();
        m_quoteList->ClearSparklines();
        return;
    }
    // A new colour or screen scale draws every picture again.
    const SparklineColours colours{ColourFromSetting(s.GetUpColor()), ColourFromSetting(s.GetDownColor()),
                                   ColourFromSetting(s.GetEqualColor())};
    const wxSize size(m_quoteList->FromDIP(kSparklineWidth), m_quoteList->GetCharHeight());
    const double scale = m_quoteList->GetContentScaleFactor();
    const bool redrawAll =
        !SameColours(colours, sparklineColours_) || size != sparklineSize_ || scale != sparklineScale_;
    if (redrawAll) {
        m_quoteList->ClearSparklines();
        sparklineColours_ = colours;
        sparklineSize_ = size;
        sparklineScale_ = scale;
    }

    std::vector<wxString> codes;
    for (const StockQuote& q : quotes)
        codes.push_back(q.code);
    sparklines_.Keep(codes);

    // Between fetches the newest point follows the quotes of today.
    const std::time_t now = std::time(nullptr);
    const TradeDate today = BeijingDateOf(now);
    const int minute = BeijingSecondOfDay(now) / 60;
    for (const StockQuote& q : quotes) {
        const bool followed =
            q.tradeDate == today && sparklines_.Follow(q.code, q.price, q.tradeDate, minute);
        if (followed || (redrawAll && sparklines_.Find(q.code)))
            DrawSparklineOf(q.code);
    }

    // One batch at a time, of the rows in view, only while the window is on the screen.
    if (sparklineFetchOut_ || !IsShown())
        return;
    const std::vector<wxString> due = sparklines_.TakeDue(VisibleCodes(), now);
    if (due.empty())
        return;
    sparklineFetchOut_ = StartMinuteFetches(this, due, NetworkOptionsOf(s));
    if (!sparklineFetchOut_)
        for (const wxString& code : due) // tried again in a minute
            sparklines_.Receive(code, MinuteAnswer(), true);
}

void FormMain::OnMinuteDone(wxThreadEvent& event) {
    if (event.GetInt() == 0)
        sparklineFetchOut_ = false;
    const MinuteOutcome outcome = event.GetPayload<MinuteOutcome>();
    // A failed fetch keeps the picture there was; the quote refresh and the status line never hear
    // of it.
    if (sparklines_.Receive(outcome.code, outcome.answer, !outcome.error.empty()))
        DrawSparklineOf(outcome.code);
}

void FormMain::DrawSparklineOf(const wxString& code) {
    const SparklineLines::Line* line = sparklines_.Find(code);
    if (!line || sparklineSize_.x <= 0)
        return;
    const auto quote = std::find_if(shownQuotes_.begin(), shownQuotes_.end(),
                                    [&code](const StockQuote& q) { return q.code == code; });
    const double prevClose = quote != shownQuotes_.end() ? quote->prevClose : 0;
    m_quoteList->SetSparkline(
        code, SparklineBitmap(line->rows, prevClose, sparklineColours_, sparklineSize_, sparklineScale_));
}
