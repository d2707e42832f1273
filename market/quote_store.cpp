#include "market/quote_store.h"

#include "app/settings.h"
#include "market/endpoints.h"
#include "market/http_get.h"
#include "market/netease_parser.h"
#include "market/sina_parser.h"
#include "market/suggest_parser.h"

#include <ctime>

namespace {

std::unique_ptr<QuoteStore>& InstanceSlot() {
    static std::unique_ptr<QuoteStore> instance;
    return instance;
}

std::mutex& InstanceMutex() {
    static std::mutex m;
    return m;
}

// The request stamp that keeps caches from answering: now in milliseconds, whole seconds.
long long RequestStamp() {
    return static_cast<long long>(std::time(nullptr)) * 1000;
}

} // namespace

QuoteStore& QuoteStore::Instance() {
    std::lock_guard<std::mutex> lock(InstanceMutex());
    auto& slot = InstanceSlot();
    if (!slot)
        slot = std::make_unique<QuoteStore>();
    return *slot;
}

void QuoteStore::Destroy() {
    std::lock_guard<std::mutex> lock(InstanceMutex());
    if (auto& slot = InstanceSlot())
        slot->Clear();
    InstanceSlot().reset();
}

std::vector<StockQuote> QuoteStore::GetQuotes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return quotes_;
}

wxString QuoteStore::GetLastError() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lastError_;
}

void QuoteStore::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    quotes_.clear();
}

void QuoteStore::Publish(std::vector<StockQuote> quotes, const wxString& error) {
    std::lock_guard<std::mutex> lock(mutex_);
    quotes_ = std::move(quotes);
    lastError_ = error;
}

void QuoteStore::SetLastError(const wxString& error) {
    std::lock_guard<std::mutex> lock(mutex_);
    lastError_ = error;
}

void QuoteStore::Refresh() {
    if (Settings::Instance().GetQuoteSource() == QuoteSourceNetease)
        FetchNetease();
    else
        FetchSina();
}

bool QuoteStore::Fetch(const wxString& host, const wxString& path, std::uint64_t listVersion,
                       QuoteAnswer (*parse)(std::string_view)) {
    std::string body;
    const wxString error = HttpGetBytes(host, path, body);
    if (!error.empty()) {
        SetLastError(error);
        return false;
    }
    QuoteAnswer answer = parse(body);
    Publish(std::move(answer.quotes), wxString());
    // The watch list follows the codes answered, in the answer's order, but only after a whole
    // answer (a cut one lacks the codes after the cut) and only if the GUI has not changed the
    // list since the request was built.
    if (answer.complete && !answer.seenCodes.empty())
        Settings::Instance().SetWatchListIfUnchanged(answer.seenCodes, listVersion);
    return true;
}

bool QuoteStore::FetchSina() {
    SetLastError(wxString());
    const WatchListSnapshot list = Settings::Instance().GetWatchListSnapshot();
    return Fetch(SinaQuoteHost(), SinaQuotePath(list.text, RequestStamp()), list.version, ParseSinaAnswerGbk);
}

bool QuoteStore::FetchNetease() {
    SetLastError(wxString());
    // The NetEase list is made from the same snapshot whose version guards the rewrite.
    const WatchListSnapshot list = Settings::Instance().GetWatchListSnapshot();
    return Fetch(NeteaseQuoteHost(), NeteaseQuotePath(ToNeteaseList(list.text), RequestStamp()), list.version,
                 ParseNeteaseAnswerGbk);
}

std::vector<StockQuote> QuoteStore::Search(const wxString& key) {
    wxString body;
    const wxString error = HttpGet(SuggestHost(), SuggestPath(key), body);
    SetLastError(error);
    if (!error.empty())
        return {};
    return ParseSuggestAnswer(body);
}
