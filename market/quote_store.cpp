#include "market/quote_store.h"

#include "market/endpoints.h"
#include "market/http_get.h"
#include "market/netease_parser.h"
#include "market/sina_parser.h"
#include "market/suggest_parser.h"
#include "market/tencent_parser.h"
#include "store/settings.h"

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

// One GET, parsed from its bytes; returns HttpGet's error text.
wxString Request(const wxString& host, const wxString& path, QuoteAnswer (*parse)(std::string_view),
                 QuoteAnswer& answer) {
    std::string body;
    const wxString error = HttpGetBytes(host, path, body);
    if (error.empty())
        answer = parse(body);
    return error;
}

// Adds the answer to the next request of a long list: its quotes and codes follow, and the whole
// is complete only when every part is.
void AppendAnswerPart(QuoteAnswer& whole, QuoteAnswer part) {
    whole.quotes.insert(whole.quotes.end(), std::make_move_iterator(part.quotes.begin()),
                        std::make_move_iterator(part.quotes.end()));
    if (!part.seenCodes.empty())
        whole.seenCodes += (whole.seenCodes.empty() ? "" : ",") + part.seenCodes;
    whole.complete = whole.complete && part.complete;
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

QuoteStore::SourceAnswer QuoteStore::Ask(QuoteSource source, const wxString& watchList) {
    SourceAnswer result;
    switch (source) {
    case QuoteSourceNetease:
        result.error = Request(NeteaseQuoteHost(), NeteaseQuotePath(ToNeteaseList(watchList), RequestStamp()),
                               ParseNeteaseAnswerGbk, result.answer);
        break;
    case QuoteSourceTencent: {
        bool first = true;
        for (const wxString& codes : TencentRequestLists(watchList)) {
            QuoteAnswer part;
            result.error = Request(TencentQuoteHost(), TencentQuotePath(codes), ParseTencentAnswerGbk, part);
            if (!result.error.empty()) {
                // Nothing partial: a later request's failure fails the whole list.
                result.answer = QuoteAnswer();
                break;
            }
            if (first)
                result.answer = std::move(part);
            else
                AppendAnswerPart(result.answer, std::move(part));
            first = false;
        }
        break;
    }
    default:
        result.error = Request(SinaQuoteHost(), SinaQuotePath(watchList, RequestStamp()), ParseSinaAnswerGbk,
                               result.answer);
        break;
    }
    return result;
}

bool QuoteStore::Conclude(SourceAnswer result, std::uint64_t listVersion) {
    if (!result.error.empty()) {
        SetLastError(result.error);
        return false;
    }
    Publish(std::move(result.answer.quotes), wxString());
    // The watch list follows the codes answered, in the answer's order, but only after a whole
    // answer (a cut one lacks the codes after the cut) and only if the GUI has not changed the
    // list since the request was built.
    if (result.answer.complete && !result.answer.seenCodes.empty())
        Settings::Instance().SetWatchListIfUnchanged(result.answer.seenCodes, listVersion);
    return true;
}

bool QuoteStore::FetchOne(QuoteSource source) {
    SetLastError(wxString());
    // Every request is made from the same snapshot whose version guards the rewrite.
    const WatchListSnapshot list = Settings::Instance().GetWatchListSnapshot();
    return Conclude(Ask(source, list.text), list.version);
}

bool QuoteStore::FetchSina() {
    return FetchOne(QuoteSourceSina);
}

bool QuoteStore::FetchNetease() {
    return FetchOne(QuoteSourceNetease);
}

bool QuoteStore::FetchTencent() {
    return FetchOne(QuoteSourceTencent);
}

void QuoteStore::Refresh() {
    const QuoteSource chosen = Settings::Instance().GetQuoteSource();
    SetLastError(wxString());
    const WatchListSnapshot list = Settings::Instance().GetWatchListSnapshot();
    // A source serves when its requests succeed and it has a quote for a non-empty list.
    auto serves = [&list](const SourceAnswer& a) {
        return a.error.empty() && (!a.answer.quotes.empty() || list.text.empty());
    };
    SourceAnswer chosenAnswer = Ask(chosen, list.text);
    if (serves(chosenAnswer)) {
        Conclude(std::move(chosenAnswer), list.version);
        return;
    }
    for (QuoteSource other : {QuoteSourceSina, QuoteSourceTencent, QuoteSourceNetease}) {
        if (other == chosen)
            continue;
        SourceAnswer answer = Ask(other, list.text);
        if (serves(answer)) {
            // A fallback never rewrites the watch list: a service that does not know a code must
            // not remove it from the user's list.
            Publish(std::move(answer.answer.quotes), wxString(), other);
            return;
        }
    }
    Conclude(std::move(chosenAnswer), list.version);
}

std::vector<StockQuote> QuoteStore::Search(const wxString& key, wxString* error) {
    wxString body;
    const wxString fetchError = HttpGet(SuggestHost(), SuggestPath(key), body);
    SetLastError(fetchError);
    if (error)
        *error = fetchError;
    if (!fetchError.empty())
        return {};
    return ParseSuggestAnswer(body);
}
