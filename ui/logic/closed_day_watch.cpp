#include "ui/logic/closed_day_watch.h"

#include <algorithm>

ClosedDayVerdict JudgeAnswer(const std::vector<StockQuote>& quotes, bool complete, std::time_t now) {
    const TradeDate today = BeijingDateOf(now);
    if (IsWeekend(today) || BeijingSecondOfDay(now) < kClosedDayDecisionSecond)
        return ClosedDayVerdict::Undecided;
    if (std::any_of(quotes.begin(), quotes.end(),
                    [&today](const StockQuote& q) { return q.tradeDate == today; }))
        return ClosedDayVerdict::Open;
    if (!complete || quotes.empty())
        return ClosedDayVerdict::Undecided;
    const bool allEarlier = std::all_of(quotes.begin(), quotes.end(), [&today](const StockQuote& q) {
        return q.tradeDate.IsValid() && q.tradeDate < today;
    });
    return allEarlier ? ClosedDayVerdict::Closed : ClosedDayVerdict::Undecided;
}

void ClosedDayWatch::Observe(const RefreshAnswer& answer, std::time_t now) {
    if (!answer.error.empty())
        return;
    // A fallback's answer may lift the verdict with a quote dated today, never give it.
    const bool trusted = IsChosenWholeAnswer(answer);
    const ClosedDayVerdict verdict = JudgeAnswer(answer.quotes, trusted, now);
    // Prices are compared with the chosen source's own: another service's snapshot may differ.
    const bool moved = trusted && IsClosedToday(now) &&
                       std::any_of(answer.quotes.begin(), answer.quotes.end(), [this](const StockQuote& q) {
                           const auto known = prices_.find(q.code);
                           return known != prices_.end() && known->second != q.price;
                       });
    if (verdict == ClosedDayVerdict::Open || moved) {
        // A moving price contradicts the dates: the market is not taken as closed on this answer.
        closedOn_ = TradeDate();
        prices_.clear();
    } else if (verdict == ClosedDayVerdict::Closed) {
        closedOn_ = BeijingDateOf(now);
        verdictAt_ = now;
        prices_.clear();
        for (const StockQuote& q : answer.quotes)
            prices_[q.code] = q.price;
    }
}

bool ClosedDayWatch::IsClosedToday(std::time_t now) const {
    return closedOn_.IsValid() && closedOn_ == BeijingDateOf(now);
}

bool ClosedDayWatch::HoldsRefreshBack(std::time_t now) const {
    return IsClosedToday(now) && now - verdictAt_ < kClosedDayRecheckSeconds;
}
