#include "market/refresh_request.h"

std::vector<QuoteSource> FallbackSources(QuoteSource chosen) {
    std::vector<QuoteSource> others;
    for (QuoteSource source : {QuoteSourceSina, QuoteSourceTencent, QuoteSourceNetease})
        if (source != chosen)
            others.push_back(source);
    return others;
}

std::optional<wxString> AnsweredWatchList(const RefreshAnswer& answer) {
    if (!answer.error.empty() || answer.fallback || !answer.complete || answer.seenCodes.empty())
        return std::nullopt;
    return answer.seenCodes;
}
