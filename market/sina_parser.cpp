#include "market/sina_parser.h"

#include "base/field_number.h"
#include "base/gbk_decode.h"
#include "base/stock_code_rule.h"
#include "market/answer_scan.h"

#include <cstring>

using namespace answer_scan;

namespace {

constexpr size_t kFieldCount = 30;
// The fields read: those of the quote and the trading date after the ask levels.
constexpr size_t kDateField = 30;
constexpr size_t kFieldsRead = kDateField + 1;
// "str_" and the eight characters of the code.
constexpr size_t kCodeSpan = 12;

// The code after "str_" at str, in a piece ending at end: a stock code, not followed by more
// letters or digits (sh6000000 is no code).
template <class Ch> bool CodeIsValid(const Ch* str, const Ch* end) {
    if (end - str < static_cast<std::ptrdiff_t>(kCodeSpan) || !IsStockCode(str + 4, 8))
        return false;
    if (end - str == static_cast<std::ptrdiff_t>(kCodeSpan))
        return true;
    const Ch next = str[kCodeSpan];
    return !((next >= Ch('0') && next <= Ch('9')) || (next >= Ch('a') && next <= Ch('z')) ||
             (next >= Ch('A') && next <= Ch('Z')));
}

template <class Ch> void FillQuote(StockQuote& q, const Field<Ch>* f) {
    auto number = [f](int i) { return ParseFieldNumber(f[i].begin, f[i].end); };
    q.open = number(1);
    q.prevClose = number(2);
    q.price = number(3);
    q.high = number(4);
    q.low = number(5);
    q.amount = number(9) / 10000;
    for (int i = 0; i < 5; ++i) {
        q.bidVolume[i] = number(10 + 2 * i) / 100;
        q.bidPrice[i] = number(11 + 2 * i);
        q.askVolume[i] = number(20 + 2 * i) / 100;
        q.askPrice[i] = number(21 + 2 * i);
    }
    q.changePercent = ChangePercentOf(q.price, q.prevClose);
}

template <class Ch> void FillDate(StockQuote& q, const Field<Ch>* f, size_t count) {
    if (count > kDateField)
        q.tradeDate = ParseTradeDate(f[kDateField].begin, f[kDateField].end);
}

// One piece between ";" separators. Returns false when the piece ends the answer (no "var").
bool ReadTextPiece(std::wstring_view piece, bool finalPiece, Collector& c) {
    const wchar_t* b = piece.data();
    const wchar_t* e = b + piece.size();
    if (piece.find(L"var") == std::wstring_view::npos) {
        c.StopAt(b, e, finalPiece);
        return false;
    }
    c.NoteStatementEnd(b, e);
    const size_t str = piece.find(L"str");
    if (str == std::wstring_view::npos || !CodeIsValid(b + str, e)) {
        // No code, or one that is not a stock code: no quote, and the list must not follow.
        c.brokenStatement = true;
        return true;
    }
    const wchar_t* code = b + str + 4;
    c.AddCode(code, 8);
    Field<wchar_t> f[kFieldsRead];
    const size_t count = SplitFields(b, e, L',', f, kFieldsRead);
    if (count < kFieldCount)
        return true;
    StockQuote q;
    q.code = wxString(code, 8);
    // The name runs from past '="' to the end of field 0.
    const size_t eq = piece.find(L'=');
    const size_t nameEnd = static_cast<size_t>(f[0].end - b);
    if (eq != std::wstring_view::npos && eq + 2 <= nameEnd)
        q.name = wxString(b + eq + 2, nameEnd - eq - 2);
    FillQuote(q, f);
    FillDate(q, f, count);
    c.answer.quotes.push_back(std::move(q));
    return true;
}

// The byte form of ReadTextPiece. Delimiters (; , " = and line feeds) are below 0x40 and never
// part of a multibyte character, so pieces and fields can be cut on bytes. Where a character
// count depends on multibyte text before it, the piece is decoded instead (Step::Decode), and
// nothing is recorded before that decision. Names are collected for one decoding at the end.
Step ReadBytePiece(const char* b, const char* e, bool finalPiece, Collector& c, PendingNames& names) {
    const char* var = FindText(b, e, "var");
    if (!var) {
        // No "var" bytes: the decoded piece cannot hold "var" either.
        c.StopAt(b, e, finalPiece);
        return Step::Stop;
    }
    if (!IsAscii(b, var))
        return Step::Decode;
    const char* str = FindText(b, e, "str");
    const bool codeReadable = str && e - str >= static_cast<std::ptrdiff_t>(kCodeSpan);
    if (str && !IsAscii(b, codeReadable ? str + kCodeSpan : e))
        return Step::Decode;
    // All ASCII up to the code's end, so the byte after it is a letter or digit exactly when the
    // character is.
    const bool codeValid = codeReadable && CodeIsValid(str, e);
    Field<char> f[kFieldsRead];
    const size_t count = codeValid ? SplitFields(b, e, ',', f, kFieldsRead) : 0;
    const bool enoughFields = count >= kFieldCount;
    const char* nameBegin = nullptr;
    if (enoughFields) {
        const auto* eq = static_cast<const char*>(std::memchr(b, '=', static_cast<size_t>(e - b)));
        if (eq && eq < f[0].end) {
            if (static_cast<unsigned char>(eq[1]) >= 0x80)
                return Step::Decode;
            nameBegin = eq + 2 <= f[0].end ? eq + 2 : f[0].end;
        } else {
            nameBegin = f[0].end;
        }
    }

    c.NoteStatementEnd(b, e);
    if (!codeValid) {
        c.brokenStatement = true;
        return Step::Next;
    }
    wchar_t code[8];
    WidenCode(str + 4, code);
    c.AddCode(code, 8);
    if (!enoughFields)
        return Step::Next;
    StockQuote q;
    q.code = wxString(code, 8);
    FillQuote(q, f);
    FillDate(q, f, count);
    names.Add(c, std::move(q), nameBegin, f[0].end); // the name ends field 0: "," follows it
    return Step::Next;
}

} // namespace

wxString SinaQuotePath(const wxString& watchList, long long rnMillis) {
    return wxString::Format("/rn=%lld&list=", rnMillis) + watchList;
}

QuoteAnswer ParseSinaAnswer(std::wstring_view body) {
    return ScanText(body, L';', ReadTextPiece);
}

QuoteAnswer ParseSinaAnswer(const wxString& body) {
    return ParseSinaAnswer(std::wstring_view(body.wc_str(), body.length()));
}

QuoteAnswer ParseSinaAnswerGbk(std::string_view bytes) {
    return ScanGbk(bytes, ';', ',', ReadBytePiece, ReadTextPiece);
}
