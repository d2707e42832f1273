#pragma once

// Shared pieces of the quote-answer parsers (text and GBK-byte forms).

#include "market/quote_answer.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace answer_scan {

template <class Ch> struct Field {
    const Ch* begin = nullptr;
    const Ch* end = nullptr;
};

// Cuts [begin, end) at sep into its first max fields; returns how many fields there are,
// counting no further than max.
template <class Ch> size_t SplitFields(const Ch* begin, const Ch* end, Ch sep, Field<Ch>* out, size_t max) {
    // Fields are short: a plain loop beats a library search per field.
    size_t count = 0;
    const Ch* start = begin;
    for (const Ch* p = begin; p < end; ++p) {
        if (*p == sep) {
            out[count++] = {start, p};
            if (count == max)
                return count;
            start = p + 1;
        }
    }
    out[count++] = {start, end};
    return count;
}

template <class Ch> bool IsBlank(Ch c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

template <class Ch> bool IsBlankText(const Ch* begin, const Ch* end) {
    for (const Ch* p = begin; p < end; ++p)
        if (!IsBlank(*p))
            return false;
    return true;
}

inline bool IsAscii(const char* begin, const char* end) {
    for (const char* p = begin; p < end; ++p)
        if (static_cast<unsigned char>(*p) >= 0x80)
            return false;
    return true;
}

// Room for the quotes of an answer up front: at most one per piece, and no more than one per 64
// characters (real statements are over 200), so a hostile body cannot make us reserve much.
template <class Ch>
void ReserveQuotes(std::vector<StockQuote>& quotes, const Ch* begin, const Ch* end, Ch separator) {
    const auto pieces = static_cast<size_t>(std::count(begin, end, separator)) + 1;
    quotes.reserve(std::min(pieces, static_cast<size_t>(end - begin) / 64 + 1));
}

// Collects what the pieces of one answer yield.
struct Collector {
    QuoteAnswer answer;
    std::wstring seen;            // codes, each followed by ","
    bool brokenStatement = false; // a statement whose code could not be read
    bool stoppedClean = false;    // the loop ended at the final piece, and it held only blanks
    bool lastStatementWhole = true;

    void AddCode(const wchar_t* code, size_t length) {
        seen.append(code, length);
        seen.push_back(L',');
    }

    QuoteAnswer Finish() {
        if (!seen.empty())
            seen.pop_back();
        answer.seenCodes = wxString(seen.data(), seen.size());
        answer.complete = stoppedClean && lastStatementWhole && !brokenStatement;
        return std::move(answer);
    }
};

} // namespace answer_scan
