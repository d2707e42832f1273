#pragma once

#include "market/quote_answer.h"
#include "market/stock_quote.h"
#include "store/settings.h"

#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The latest quotes and the last error text. Each fetch publishes its whole list and error in
// one step; readers only ever get copies.
class QuoteStore {
public:
    static QuoteStore& Instance();
    // Empties and destroys the single object (at exit, once no refresh thread runs).
    static void Destroy();

    std::vector<StockQuote> GetQuotes() const;
    wxString GetLastError() const;
    // The source that served the quotes held now when it was not the chosen one; nothing when the
    // chosen source served them.
    std::optional<QuoteSource> GetFallbackSource() const;
    void Clear();
    // Replaces the list, the error text and the serving fallback in one step (what a fetch does
    // with its answer).
    void Publish(std::vector<StockQuote> quotes, const wxString& error,
                 std::optional<QuoteSource> fallback = std::nullopt);

    // Fetches from the source DataSource names (1 NetEase, 2 Tencent, else Sina). When that
    // fails (a network error, an HTML page, or no quote at all for the watch list), the same
    // refresh asks the other sources in the order Sina, Tencent, NetEase and publishes the first
    // that serves, without touching the watch list. Only when all fail does the chosen source's
    // result stand.
    void Refresh();
    // One source alone, published as the chosen source (the watch list follows a whole answer);
    // true when its requests succeeded. On failure the previous quotes stay and the last error
    // holds the network's text. Tencent takes long lists in requests of at most 60 codes, one
    // after the other; the fetch fails when any of them fails.
    bool FetchSina();
    bool FetchNetease();
    bool FetchTencent();
    // Looks up stocks by code digits or pinyin initials; sets the last error. The request's own
    // error text also goes to *error when given (a refresh may replace the last error meanwhile).
    std::vector<StockQuote> Search(const wxString& key, wxString* error = nullptr);

private:
    // What one source made of the watch list: the network's error text ("" on success) and the
    // answer (all requests' answers in order, for Tencent).
    struct SourceAnswer {
        wxString error;
        QuoteAnswer answer;
    };

    static SourceAnswer Ask(QuoteSource source, const wxString& watchList);
    bool FetchOne(QuoteSource source);
    // Publishes what the chosen source answered and lets the watch list follow a whole answer.
    bool Conclude(SourceAnswer result, std::uint64_t listVersion);
    void SetLastError(const wxString& error);

    mutable std::mutex mutex_;
    std::vector<StockQuote> quotes_;
    wxString lastError_;
    std::optional<QuoteSource> fallback_;
};
