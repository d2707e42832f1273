#pragma once

#include "market/http_get.h"
#include "market/stock_quote.h"
#include "store/quote_source.h"

#include <wx/string.h>

#include <cstdint>
#include <optional>
#include <vector>

// Everything one refresh needs, read from the settings on the GUI thread before the refresh
// starts: the worker that fetches reads no settings of its own.
struct RefreshRequest {
    QuoteSource source = QuoteSourceSina; // the chosen source (DataSource)
    // Asked one by one, in this order, when the chosen source does not serve.
    std::vector<QuoteSource> fallbacks;
    wxString watchList; // the codes joined by ","; every request of the refresh is built from it
    // The settings' number of that watch list, handed back in the answer: the list may follow the
    // codes answered only while it is still this one.
    std::uint64_t watchListVersion = 0;
    HttpNetworkOptions network;
};

// What one refresh got.
struct RefreshAnswer {
    // The serving source's quotes in its answer's order; empty when the refresh failed (the quote
    // store then keeps the quotes it had).
    std::vector<StockQuote> quotes;
    // The chosen source's network error text when no source served; "" otherwise.
    wxString error;
    // The source that served when it was not the chosen one; nothing when the chosen one did (or
    // none did).
    std::optional<QuoteSource> fallback;
    // The codes the serving source answered for, joined by ",", and whether its answer arrived
    // whole (see QuoteAnswer).
    wxString seenCodes;
    bool complete = false;
    std::uint64_t watchListVersion = 0; // the request's
};

// The other sources, in the order a refresh falls back to them: Sina, Tencent, NetEase.
std::vector<QuoteSource> FallbackSources(QuoteSource chosen);

// Whether the answer is the chosen source's own and arrived whole: the only answer trusted to say
// what the market and the chosen service hold. A fallback may answer with an old snapshot or
// without codes it does not know.
bool IsChosenWholeAnswer(const RefreshAnswer& answer);

// The watch list the answer asks for: the codes the chosen source answered for, in its order,
// after a whole answer that named at least one code. Nothing after a network error, after an
// answer cut short or broken off, and after a fallback's answer: a service that does not know a
// code must never remove it from the user's list.
std::optional<wxString> AnsweredWatchList(const RefreshAnswer& answer);
