// The main window's 走势 column: the day's sparkline of every visible stock.
#include "ui/main/list_sparklines.h"

#include "market/minute_thread.h"
#include "market/trade_date.h"
#include "store/settings.h"
#include "ui/common/price_colour.h"
#include "ui/logic/market_settings.h"
#include "ui/logic/quote_rows.h"
#include "ui/main/quote_list_ctrl.h"

#include <algorithm>
#include <utility>

namespace {

// The picture's width in pixels at 96 DPI (FromDIP); its height is the row's text height.
constexpr int kSparklineWidth = 60;

bool SameColours(const SparklineColours& a, const SparklineColours& b) {
    return a.up == b.up && a.down == b.down && a.equal == b.equal;
}

} // namespace

ListSparklines::ListSparklines(QuoteListCtrl& list, std::function<bool()> onScreen,
                               std::function<const std::vector<StockQuote>&()> listedQuotes)
    : list_(list), onScreen_(std::move(onScreen)), listedQuotes_(std::move(listedQuotes)) {
    Bind(EVT_MINUTE_DONE, &ListSparklines::OnMinuteDone, this);
}

ListSparklines::~ListSparklines() {
    // A batch still running must not post here any more.
    DetachMinuteOwner(this);
}

int ListSparklines::Width() const {
    // The picture, and the list's margins around a cell's picture.
    return list_.FromDIP(kSparklineWidth) + list_.FromDIP(12);
}

std::vector<wxString> ListSparklines::VisibleCodes() const {
    const QuoteRows& rows = list_.Rows();
    std::vector<wxString> codes;
    const long top = std::max(0L, list_.GetTopItem());
    // One row more than fit whole: the half row at the bottom shows too.
    const long end = std::min(rows.Count(), top + list_.GetCountPerPage() + 1);
    for (long row = top; row < end; ++row)
        codes.push_back(rows.At(row).code);
    return codes;
}

void ListSparklines::Update(const std::vector<StockQuote>& quotes) {
    Settings& s = Settings::Instance();
    if (!s.GetShowSparkline()) {
        sparklines_.Clear();
        list_.ClearSparklines();
        return;
    }
    // A new colour or screen scale draws every picture again.
    const SparklineColours colours{ColourFromSetting(s.GetUpColor()), ColourFromSetting(s.GetDownColor()),
                                   ColourFromSetting(s.GetEqualColor())};
    const wxSize size(list_.FromDIP(kSparklineWidth), list_.GetCharHeight());
    const double scale = list_.GetContentScaleFactor();
    const bool redrawAll =
        !SameColours(colours, sparklineColours_) || size != sparklineSize_ || scale != sparklineScale_;
    if (redrawAll) {
        list_.ClearSparklines();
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
    if (sparklineFetchOut_ || !onScreen_())
        return;
    const std::vector<wxString> due = sparklines_.TakeDue(VisibleCodes(), now);
    if (due.empty())
        return;
    sparklineFetchOut_ = StartMinuteFetches(this, due, NetworkOptionsOf(s));
    if (!sparklineFetchOut_)
        for (const wxString& code : due) // tried again in a minute
            sparklines_.Receive(code, MinuteAnswer(), true);
}

void ListSparklines::OnMinuteDone(wxThreadEvent& event) {
    if (event.GetInt() == 0)
        sparklineFetchOut_ = false;
    const MinuteOutcome outcome = event.GetPayload<MinuteOutcome>();
    // A failed fetch keeps the picture there was; the quote refresh and the status line never hear
    // of it.
    if (sparklines_.Receive(outcome.code, outcome.answer, !outcome.error.empty()))
        DrawSparklineOf(outcome.code);
}

void ListSparklines::DrawSparklineOf(const wxString& code) {
    const SparklineLines::Line* line = sparklines_.Find(code);
    if (!line || sparklineSize_.x <= 0)
        return;
    const std::vector<StockQuote>& listed = listedQuotes_();
    const auto quote =
        std::find_if(listed.begin(), listed.end(), [&code](const StockQuote& q) { return q.code == code; });
    const double prevClose = quote != listed.end() ? quote->prevClose : 0;
    list_.SetSparkline(
        code, SparklineBitmap(line->rows, prevClose, sparklineColours_, sparklineSize_, sparklineScale_));
}
