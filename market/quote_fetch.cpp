#include "market/quote_fetch.h"

#include "market/endpoints.h"
#include "market/http_get.h"
#include "market/netease_parser.h"
#include "market/sina_parser.h"
#include "market/tencent_parser.h"
#include "store/stock_records.h"

#include <ctime>
#include <iterator>
#include <string>
#include <string_view>

namespace {

// The request stamp that keeps caches from answering: now in milliseconds, whole seconds.
long long RequestStamp() {
    return static_cast<long long>(std::time(nullptr)) * 1000;
}

// One GET, parsed from its bytes; returns HttpGet's error text.
wxString Request(const wxString& host, const wxString& path, const HttpNetworkOptions& network,
                 QuoteAnswer (*parse)(std::string_view), QuoteAnswer& answer) {
    std::string body;
    const wxString error = HttpGetBytes(host, path, network, body);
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

// What one source made of the watch list: the network's error text ("" on success) and the
// answer (all requests' answers in order, for Tencent).
struct SourceAnswer {
    wxString error;
    QuoteAnswer answer;
};

SourceAnswer Ask(QuoteSource source, const RefreshRequest& request) {
    const wxString& watchList = request.watchList;
    const HttpNetworkOptions& network = request.network;
    SourceAnswer result;
    switch (source) {
    case QuoteSourceNetease:
        result.error = Request(NeteaseQuoteHost(), NeteaseQuotePath(ToNeteaseList(watchList), RequestStamp()),
                               network, ParseNeteaseAnswerGbk, result.answer);
        break;
    case QuoteSourceTencent: {
        bool first = true;
        for (const wxString& codes : TencentRequestLists(watchList)) {
            QuoteAnswer part;
            result.error =
                Request(TencentQuoteHost(), TencentQuotePath(codes), network, ParseTencentAnswerGbk, part);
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
        result.error = Request(SinaQuoteHost(), SinaQuotePath(watchList, RequestStamp()), network,
                               ParseSinaAnswerGbk, result.answer);
        break;
    }
    return result;
}

RefreshAnswer AnswerOf(SourceAnswer result, std::optional<QuoteSource> fallback,
                       const RefreshRequest& request) {
    RefreshAnswer answer;
    answer.error = std::move(result.error);
    answer.watchListVersion = request.watchListVersion;
    if (!answer.error.empty())
        return answer;
    answer.quotes = std::move(result.answer.quotes);
    answer.fallback = fallback;
    answer.seenCodes = std::move(result.answer.seenCodes);
    answer.complete = result.answer.complete;
    return answer;
}

} // namespace

RefreshAnswer FetchQuotesFrom(QuoteSource source, const RefreshRequest& request) {
    return AnswerOf(Ask(source, request), std::nullopt, request);
}

RefreshAnswer FetchQuotes(const RefreshRequest& request) {
    // A source serves when its requests succeed and it has a quote for a non-empty list.
    auto serves = [&request](const SourceAnswer& a) {
        return a.error.empty() && (!a.answer.quotes.empty() || request.watchList.empty());
    };
    SourceAnswer chosen = Ask(request.source, request);
    if (serves(chosen))
        return AnswerOf(std::move(chosen), std::nullopt, request);
    for (QuoteSource other : request.fallbacks) {
        if (other == request.source)
            continue;
        SourceAnswer answer = Ask(other, request);
        if (serves(answer))
            return AnswerOf(std::move(answer), other, request);
    }
    return AnswerOf(std::move(chosen), std::nullopt, request);
}
