#include "ui/logic/sparkline_lines.h"

#include "ui/logic/minute_chart.h"

#include <algorithm>
#include <set>

std::vector<wxString> SparklineLines::TakeDue(const std::vector<wxString>& visible, std::time_t now) {
    std::vector<wxString> due;
    for (const wxString& code : visible) {
        Entry& entry = entries_[code];
        const bool asked = entry.askedAt != 0;
        // A clock set back counts as a minute gone, so a line is never held for hours.
        if (entry.out || (asked && now >= entry.askedAt && now - entry.askedAt < kFetchInterval))
            continue;
        entry.out = true;
        entry.askedAt = now;
        due.push_back(code);
    }
    return due;
}

bool SparklineLines::Receive(const wxString& code, const MinuteAnswer& answer, bool failed) {
    const auto it = entries_.find(code);
    if (it == entries_.end())
        return false; // a stock removed while its fetch was out
    Entry& entry = it->second;
    entry.out = false;
    if (failed || answer.status == MinuteStatus::Broken)
        return false;
    Line line{answer.date, answer.status == MinuteStatus::Ok ? answer.points : std::vector<MinutePoint>()};
    const bool changed = !entry.hasLine || line.date != entry.line.date ||
                         line.rows.size() != entry.line.rows.size() ||
                         !std::equal(line.rows.begin(), line.rows.end(), entry.line.rows.begin(),
                                     [](const MinutePoint& a, const MinutePoint& b) {
                                         return a.minute == b.minute && a.price == b.price;
                                     });
    entry.line = std::move(line);
    entry.hasLine = true;
    return changed;
}

bool SparklineLines::Follow(const wxString& code, double price, const TradeDate& tradeDate, int minuteOfDay) {
    const auto it = entries_.find(code);
    if (it == entries_.end() || !it->second.hasLine || !tradeDate.IsValid())
        return false;
    const std::string& date = it->second.line.date;
    if (ParseTradeDate(date.data(), date.data() + date.size()) != tradeDate)
        return false;
    return ExtendWithPrice(it->second.line.rows, price, minuteOfDay);
}

void SparklineLines::Keep(const std::vector<wxString>& codes) {
    const std::set<wxString> kept(codes.begin(), codes.end());
    for (auto it = entries_.begin(); it != entries_.end();)
        it = kept.count(it->first) ? std::next(it) : entries_.erase(it);
}

void SparklineLines::Clear() {
    entries_.clear();
}

const SparklineLines::Line* SparklineLines::Find(const wxString& code) const {
    const auto it = entries_.find(code);
    return it != entries_.end() && it->second.hasLine ? &it->second.line : nullptr;
}
