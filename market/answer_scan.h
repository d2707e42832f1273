#pragma once

// Shared pieces of the quote-answer parsers (text and GBK-byte forms).

#include "base/gbk_decode.h"
#include "market/quote_answer.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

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

// Where what first occurs in [b, e); nullptr when it does not.
inline const char* FindText(const char* b, const char* e, std::string_view what) {
    const std::string_view hay(b, static_cast<size_t>(e - b));
    const size_t at = hay.find(what);
    return at == std::string_view::npos ? nullptr : b + at;
}

// The eight ASCII bytes of a stock code as characters.
inline void WidenCode(const char* bytes, wchar_t (&code)[8]) {
    for (int i = 0; i < 8; ++i)
        code[i] = static_cast<unsigned char>(bytes[i]);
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
    bool unnamedUnknown = false;  // the service said a code is unknown without naming it
    bool stoppedClean = false;    // the loop ended at the final piece, and it held only blanks
    bool lastStatementWhole = true;

    void AddCode(const wchar_t* code, size_t length) {
        seen.append(code, length);
        seen.push_back(L',');
    }

    // The piece [b, e) ends the answer (it holds no statement): a clean end only when it is the
    // final piece and holds nothing but blanks.
    template <class Ch> void StopAt(const Ch* b, const Ch* e, bool finalPiece) {
        stoppedClean = finalPiece && IsBlankText(b, e);
    }

    // A statement [b, e) of a service that closes each statement with a quotation mark: whether
    // the last one seen arrived whole.
    template <class Ch> void NoteStatementEnd(const Ch* b, const Ch* e) {
        lastStatementWhole = e > b && e[-1] == Ch('"');
    }

    QuoteAnswer Finish() {
        if (!seen.empty())
            seen.pop_back();
        answer.seenCodes = wxString(seen.data(), seen.size());
        answer.complete = stoppedClean && lastStatementWhole && !brokenStatement && !unnamedUnknown;
        return std::move(answer);
    }
};

// What a byte reader did with a piece: stop the answer, go on, or ask for the piece decoded.
enum class Step { Stop, Next, Decode };

// The names of the quotes a byte reader kept, still GB18030: decoded together once the answer has
// been read, then each goes to its quote. In the answer every name is followed by the separator,
// so joined with it they decode as they would in place.
struct PendingNames {
    char separator;
    std::string bytes;
    std::vector<size_t> quoteIndex;

    // Keeps the quote, whose name is the bytes [nameBegin, nameEnd).
    void Add(Collector& c, StockQuote q, const char* nameBegin, const char* nameEnd) {
        bytes.append(nameBegin, nameEnd);
        bytes.push_back(separator);
        quoteIndex.push_back(c.answer.quotes.size());
        c.answer.quotes.push_back(std::move(q));
    }

    // Decodes the names and gives each to its quote.
    void Give(Collector& c) {
        if (quoteIndex.empty())
            return;
        std::wstring decoded;
        DecodeGbkAppend(bytes.data(), bytes.size(), decoded);
        const auto sep = static_cast<wchar_t>(separator);
        size_t from = 0;
        for (size_t index : quoteIndex) {
            const size_t next = decoded.find(sep, from);
            c.answer.quotes[index].name = wxString(decoded.data() + from, next - from);
            from = next + 1;
        }
    }
};

// Walks a decoded answer piece by piece (cut at sep; the text after the last sep is the final
// piece). readText(piece, finalPiece, collector) returns false to stop.
template <class ReadText> QuoteAnswer ScanText(std::wstring_view body, wchar_t sep, ReadText readText) {
    Collector c;
    ReserveQuotes(c.answer.quotes, body.data(), body.data() + body.size(), sep);
    size_t start = 0;
    for (;;) {
        size_t end = body.find(sep, start);
        const bool finalPiece = end == std::wstring_view::npos;
        if (finalPiece)
            end = body.size();
        if (!readText(body.substr(start, end - start), finalPiece, c) || finalPiece)
            break;
        start = end + 1;
    }
    return c.Finish();
}

// The same walk over the GB18030 bytes. readBytes(begin, end, finalPiece, collector, names)
// reads a piece without decoding and keeps its quote with names.Add (the answer's names are
// followed by nameSep); a piece it cannot read from bytes is decoded and given to readText. The
// names are decoded together at the end.
template <class ReadBytes, class ReadText>
QuoteAnswer ScanGbk(std::string_view bytes, char sep, char nameSep, ReadBytes readBytes, ReadText readText) {
    Collector c;
    ReserveQuotes(c.answer.quotes, bytes.data(), bytes.data() + bytes.size(), sep);
    PendingNames names{nameSep, {}, {}};
    std::wstring decoded;
    const char* const end = bytes.data() + bytes.size();
    const char* start = bytes.data();
    for (;;) {
        const auto* cut = static_cast<const char*>(std::memchr(start, sep, static_cast<size_t>(end - start)));
        const bool finalPiece = cut == nullptr;
        const char* pieceEnd = finalPiece ? end : cut;
        Step step = readBytes(start, pieceEnd, finalPiece, c, names);
        if (step == Step::Decode) {
            // Decoded with its separator so that a cut-off sequence at the end reads as it does
            // in the whole answer, then the separator is dropped again.
            decoded.clear();
            DecodeGbkAppend(start, static_cast<size_t>(pieceEnd - start) + (finalPiece ? 0 : 1), decoded);
            if (!finalPiece)
                decoded.pop_back();
            step = readText(decoded, finalPiece, c) ? Step::Next : Step::Stop;
        }
        if (step == Step::Stop || finalPiece)
            break;
        start = cut + 1;
    }
    names.Give(c);
    return c.Finish();
}

} // namespace answer_scan
