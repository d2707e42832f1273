#include "market/tencent_parser.h"

#include "base/field_number.h"
#include "base/gbk_decode.h"
#include "base/stock_code_rule.h"
#include "market/answer_scan.h"

#include <cstring>

using namespace answer_scan;

namespace {

constexpr size_t kFieldCount = 38;
constexpr char kUnknownCodeMarker[] = "pv_none_match";
constexpr size_t kMarkerLength = sizeof(kUnknownCodeMarker) - 1;

template <class Ch> bool IsUnknownCodeMarker(const Ch* name, size_t length) {
    if (length != kMarkerLength)
        return false;
    for (size_t i = 0; i < length; ++i)
        if (name[i] != Ch(kUnknownCodeMarker[i]))
            return false;
    return true;
}

template <class Ch> void FillQuote(StockQuote& q, const Field<Ch>* f) {
    auto number = [f](int i) { return ParseFieldNumber(f[i].begin, f[i].end); };
    q.price = number(3);
    q.prevClose = number(4);
    q.open = number(5);
    for (int i = 0; i < 5; ++i) {
        q.bidPrice[i] = number(9 + 2 * i);
        q.bidVolume[i] = number(10 + 2 * i);
        q.askPrice[i] = number(19 + 2 * i);
        q.askVolume[i] = number(20 + 2 * i);
    }
    q.high = number(33);
    q.low = number(34);
    q.amount = number(37);
    // Field 30: the time of the quote, "yyyyMMddHHmmss".
    q.tradeDate = ParseTradeDate(f[30].begin, f[30].end);
    q.changePercent = ChangePercentOf(q.price, q.prevClose);
}

// The quoted value after "=" at eq, up to the piece's end: without its quotation marks.
template <class Ch> void ValueBounds(const Ch* eq, const Ch* end, const Ch*& begin, const Ch*& valueEnd) {
    begin = eq + 1;
    if (begin < end && *begin == Ch('"'))
        ++begin;
    valueEnd = end;
    if (valueEnd > begin && valueEnd[-1] == Ch('"'))
        --valueEnd;
}

// One piece between ";" separators. Returns false when the piece ends the answer (no "v_").
bool ReadTextPiece(std::wstring_view piece, bool finalPiece, Collector& c) {
    const wchar_t* b = piece.data();
    const wchar_t* e = b + piece.size();
    const size_t v = piece.find(L"v_");
    if (v == std::wstring_view::npos) {
        c.StopAt(b, e, finalPiece);
        return false;
    }
    c.NoteStatementEnd(b, e);
    const size_t eq = piece.find(L'=', v + 2);
    if (eq == std::wstring_view::npos) {
        c.brokenStatement = true;
        return true;
    }
    const wchar_t* name = b + v + 2;
    const size_t nameLength = eq - v - 2;
    if (IsUnknownCodeMarker(name, nameLength)) {
        c.unnamedUnknown = true;
        return true;
    }
    if (!IsStockCode(name, nameLength)) {
        c.brokenStatement = true;
        return true;
    }
    c.AddCode(name, 8);
    const wchar_t* valueBegin;
    const wchar_t* valueEnd;
    ValueBounds(b + eq, e, valueBegin, valueEnd);
    Field<wchar_t> f[kFieldCount];
    if (SplitFields(valueBegin, valueEnd, L'~', f, kFieldCount) < kFieldCount)
        return true;
    StockQuote q;
    q.code = wxString(name, 8);
    q.name = wxString(f[1].begin, static_cast<size_t>(f[1].end - f[1].begin));
    FillQuote(q, f);
    c.answer.quotes.push_back(std::move(q));
    return true;
}

// SplitFields for the GBK bytes of a value. Unlike the other services' separators, "~" (0x7E) can
// be the trail byte of a two-byte character, so the walk steps over every character the decoder
// reads as a pair. False when it meets a byte that is neither ASCII nor the start of a known
// pair (a four-byte sequence or an invalid byte): the piece is then decoded instead.
bool SplitGbkFields(const char* begin, const char* end, Field<char>* out, size_t& count) {
    count = 0;
    const char* start = begin;
    const char* p = begin;
    while (p < end) {
        const auto byte = static_cast<unsigned char>(*p);
        if (byte < 0x80) {
            if (byte == '~') {
                out[count++] = {start, p};
                if (count == kFieldCount)
                    return true;
                start = p + 1;
            }
            ++p;
        } else if (p + 1 < end && IsGbkPair(byte, static_cast<unsigned char>(p[1]))) {
            p += 2;
        } else {
            return false;
        }
    }
    out[count++] = {start, end};
    return true;
}

// The byte form of ReadTextPiece. ";", "=", "\"" and line feeds are below 0x40 and never part of a
// multibyte character; fields are cut with SplitGbkFields. Where bytes and characters might not
// line up, the piece is decoded instead (Step::Decode), and nothing is recorded before that
// decision. Names are collected for one decoding at the end.
Step ReadBytePiece(const char* b, const char* e, bool finalPiece, Collector& c, PendingNames& names) {
    const char* v = FindText(b, e, "v_");
    if (!v) {
        c.StopAt(b, e, finalPiece);
        return Step::Stop;
    }
    if (!IsAscii(b, v))
        return Step::Decode;
    const char* name = v + 2;
    const auto* eq = static_cast<const char*>(std::memchr(name, '=', static_cast<size_t>(e - name)));
    if (eq && !IsAscii(name, eq))
        return Step::Decode;
    const size_t nameLength = eq ? static_cast<size_t>(eq - name) : 0;
    const bool isCode = eq && IsStockCode(name, nameLength);
    Field<char> f[kFieldCount];
    size_t count = 0;
    if (isCode) {
        const char* valueBegin;
        const char* valueEnd;
        ValueBounds(eq, e, valueBegin, valueEnd);
        if (!SplitGbkFields(valueBegin, valueEnd, f, count))
            return Step::Decode;
    }

    c.NoteStatementEnd(b, e);
    if (!eq) {
        c.brokenStatement = true;
        return Step::Next;
    }
    if (IsUnknownCodeMarker(name, nameLength)) {
        c.unnamedUnknown = true;
        return Step::Next;
    }
    if (!isCode) {
        c.brokenStatement = true;
        return Step::Next;
    }
    wchar_t code[8];
    WidenCode(name, code);
    c.AddCode(code, 8);
    if (count < kFieldCount)
        return Step::Next;
    StockQuote q;
    q.code = wxString(code, 8);
    FillQuote(q, f);
    // The name ends at a whole character (SplitGbkFields) and is followed by "~" in the answer.
    names.Add(c, std::move(q), f[1].begin, f[1].end);
    return Step::Next;
}

} // namespace

wxString TencentQuotePath(const wxString& codes) {
    return "/q=" + codes;
}

std::vector<wxString> TencentRequestLists(const wxString& watchList, size_t maxCodes) {
    std::vector<wxString> lists;
    if (watchList.empty() || maxCodes == 0)
        return lists;
    wxString current;
    size_t inCurrent = 0;
    size_t start = 0;
    for (;;) {
        size_t end = watchList.find(',', start);
        const bool last = end == wxString::npos;
        if (last)
            end = watchList.length();
        if (inCurrent == maxCodes) {
            lists.push_back(current);
            current.clear();
            inCurrent = 0;
        }
        if (inCurrent > 0)
            current += ',';
        current += watchList.Mid(start, end - start);
        ++inCurrent;
        if (last)
            break;
        start = end + 1;
    }
    lists.push_back(current);
    return lists;
}

QuoteAnswer ParseTencentAnswer(std::wstring_view body) {
    return ScanText(body, L';', ReadTextPiece);
}

QuoteAnswer ParseTencentAnswer(const wxString& body) {
    return ParseTencentAnswer(std::wstring_view(body.wc_str(), body.length()));
}

QuoteAnswer ParseTencentAnswerGbk(std::string_view bytes) {
    return ScanGbk(bytes, ';', '~', ReadBytePiece, ReadTextPiece);
}
