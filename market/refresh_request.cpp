#include "market/refresh_request.h"

std::vector<QuoteSource> FallbackSources(QuoteSource chosen) {
    std::vector<QuoteSource> others;
    for (QuoteSource source : {QuoteSourceSina, QuoteSourceTencent, QuoteSourceNetease})
        if (source != chosen)
            others.push_back(source);
    return others;
}

bool IsChosenWholeAnswer(const RefreshAnswer& answer) {
    return answer.error.empty() && !answer.fallback && answer.complete;
}

std::optional<wxString> AnsweredWatchList(const RefreshAnswer& answer) {
    if (!IsChosenWholeAnswer(answer) || answer.seenCodes.empty())
        return std::nullopt;
    return answer.seenCodes;
}
