#pragma once

#include "market/http_get.h"
#include "market/refresh_request.h"
#include "market/stock_quote.h"
#include "store/quote_source.h"

#include <wx/string.h>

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

    // One refresh (FetchQuotes: the chosen source, then the fallbacks in order): clears the last
    // error, fetches, and publishes what served in one step. When no source served, the previous
    // quotes stay and the last error holds the chosen source's network text. The answer also goes
    // back to the caller; the watch list is not this object's business (AnsweredWatchList).
    RefreshAnswer Refresh(const RefreshRequest& request);
    // One source alone (FetchQuotesFrom), published as the chosen source in the same way.
    RefreshAnswer FetchSina(const RefreshRequest& request);
    RefreshAnswer FetchNetease(const RefreshRequest& request);
    RefreshAnswer FetchTencent(const RefreshRequest& request);
    // Looks up stocks by code digits or pinyin initials; sets the last error. The request's own
    // error text also goes to *error when given (a refresh may replace the last error meanwhile).
    std::vector<StockQuote> Search(const wxString& key, const HttpNetworkOptions& network,
                                   wxString* error = nullptr);

private:
    RefreshAnswer FetchOne(QuoteSource source, const RefreshRequest& request);
    // Publishes a refresh's answer: its quotes when a source served, else only its error text.
    void PublishAnswer(const RefreshAnswer& answer);
    void SetLastError(const wxString& error);

    mutable std::mutex mutex_;
    std::vector<StockQuote> quotes_;
    wxString lastError_;
    std::optional<QuoteSource> fallback_;
};
