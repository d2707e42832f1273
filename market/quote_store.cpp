#include "market/quote_store.h"

#include "base/singleton.h"
#include "market/endpoints.h"
#include "market/quote_fetch.h"
#include "market/suggest_parser.h"

QuoteStore& QuoteStore::Instance() {
    return Singleton<QuoteStore>::Instance([] { return std::make_unique<QuoteStore>(); });
}

void QuoteStore::Destroy() {
    Singleton<QuoteStore>::Destroy([](QuoteStore& store) { store.Clear(); });
}

std::vector<StockQuote> QuoteStore::GetQuotes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return quotes_;
}

wxString QuoteStore::GetLastError() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lastError_;
}

std::optional<QuoteSource> QuoteStore::GetFallbackSource() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return fallback_;
}

void QuoteStore::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    quotes_.clear();
}

void QuoteStore::Publish(std::vector<StockQuote> quotes, const wxString& error,
                         std::optional<QuoteSource> fallback) {
    std::lock_guard<std::mutex> lock(mutex_);
    quotes_ = std::move(quotes);
    lastError_ = error;
    fallback_ = fallback;
}

void QuoteStore::SetLastError(const wxString& error) {
    std::lock_guard<std::mutex> lock(mutex_);
    lastError_ = error;
}

void QuoteStore::PublishAnswer(const RefreshAnswer& answer) {
    if (answer.error.empty())
        Publish(answer.quotes, wxString(), answer.fallback);
    else
        SetLastError(answer.error);
}

RefreshAnswer QuoteStore::FetchOne(QuoteSource source, const RefreshRequest& request) {
    SetLastError(wxString());
    RefreshAnswer answer = FetchQuotesFrom(source, request);
    PublishAnswer(answer);
    return answer;
}

RefreshAnswer QuoteStore::FetchSina(const RefreshRequest& request) {
    return FetchOne(QuoteSourceSina, request);
}

RefreshAnswer QuoteStore::FetchNetease(const RefreshRequest& request) {
    return FetchOne(QuoteSourceNetease, request);
}

RefreshAnswer QuoteStore::FetchTencent(const RefreshRequest& request) {
    return FetchOne(QuoteSourceTencent, request);
}

RefreshAnswer QuoteStore::Refresh(const RefreshRequest& request) {
    SetLastError(wxString());
    RefreshAnswer answer = FetchQuotes(request);
    PublishAnswer(answer);
    return answer;
}

std::vector<StockQuote> QuoteStore::Search(const wxString& key, const HttpNetworkOptions& network,
                                           wxString* error) {
    wxString body;
    const wxString fetchError = HttpGet(SuggestHost(), SuggestPath(key), network, body);
    SetLastError(fetchError);
    if (error)
        *error = fetchError;
    if (!fetchError.empty())
        return {};
    return ParseSuggestAnswer(body);
}
