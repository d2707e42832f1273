#pragma once

#include "market/refresh_request.h"

// Fetches the quotes of the request's watch list from its chosen source. When that fails (a
// network error, an HTML page, or no quote at all for a non-empty list), the request's fallbacks
// are asked in order and the first that serves gives the answer; when all fail, the chosen
// source's result stands. Safe on any thread: reads nothing but the request.
RefreshAnswer FetchQuotes(const RefreshRequest& request);

// One source alone, answering as the chosen source (the request's own source and fallbacks are
// not used). Tencent takes long lists in requests of at most 60 codes, one after the other; the
// fetch fails when any of them fails, and nothing of it is kept.
RefreshAnswer FetchQuotesFrom(QuoteSource source, const RefreshRequest& request);
