#include "market/netease_parser.h"

#include "base/field_number.h"
#include "base/gbk_decode.h"
#include "base/stock_code_rule.h"
#include "market/answer_scan.h"

#include <cstring>

using namespace answer_scan;

namespace {

constexpr size_t kFieldCount = 32;
// The "time" field, and the date the service appends after the ask levels.
constexpr size_t kTimeField = 11;
constexpr size_t kDateField = 32;
constexpr size_t kFieldsRead = kDateField + 1;
// The market digit and the six-digit code at the end of field 0.
constexpr size_t kCodeTail = 7;

template <class Ch> void FillQuote(StockQuote& q, const Field<Ch>* f) {
    auto number = [f](int i) { return ParseFieldNumber(f[i].begin, f[i].end); };
    q.prevClose = number(2);
    q.open = number(3);
    q.amount = number(4) / 10000;
    q.high = number(8);
    q.low = number(9);
    q.price = number(10);
    for (int i = 0; i < 5; ++i) {
        q.bidPrice[i] = number(12 + 2 * i);
        q.bidVolume[i] = number(13 + 2 * i) / 100;
        q.askPrice[i] = number(22 + 2 * i);
        q.askVolume[i] = number(23 + 2 * i) / 100;
    }
    q.changePercent = ChangePercentOf(q.price, q.prevClose);
}

// The trading date: from the time field when it carries the date ("yyyy/MM/dd HH:mm:ss"),
// otherwise from the date after the ask levels.
template <class Ch> void FillDate(StockQuote& q, const Field<Ch>* f, size_t count) {
    q.tradeDate = ParseTradeDate(f[kTimeField].begin, f[kTimeField].end);
    if (!q.tradeDate.IsValid() && count > kDateField)
        q.tradeDate = ParseTradeDate(f[kDateField].begin, f[kDateField].end);
}

// The code named by field 0 [begin, end); false when it holds none (too short, or the six
// characters are not digits), which breaks the answer off like an unreadable statement.
template <class Ch> bool CodeFromField0(const Ch* begin, const Ch* end, wchar_t (&code)[8]) {
    if (static_cast<size_t>(end - begin) < kCodeTail)
        return false;
    const Ch* tail = end - kCodeTail;
    code[0] = L's';
    code[1] = tail[0] == '0' ? L'h' : L'z';
    for (int i = 0; i < 6; ++i)
        code[2 + i] = static_cast<wchar_t>(tail[1 + i]);
    return IsStockCode(code, 8);
}

// One line. Returns false when the line ends the answer (no "var").
bool ReadTextLine(std::wstring_view line, bool finalLine, Collector& c) {
    const wchar_t* b = line.data();
    const wchar_t* e = b + line.size();
    if (line.find(L"var") == std::wstring_view::npos) {
        c.StopAt(b, e, finalLine);
        return false;
    }
    Field<wchar_t> f[kFieldsRead];
    const size_t count = SplitFields(b, e, L';', f, kFieldsRead);
    wchar_t code[8];
    if (!CodeFromField0(f[0].begin, f[0].end, code)) {
        c.brokenStatement = true;
        return true;
    }
    c.AddCode(code, 8);
    if (count < kFieldCount)
        return true;
    StockQuote q;
    q.code = wxString(code, 8);
    q.name = wxString(f[1].begin, static_cast<size_t>(f[1].end - f[1].begin));
    FillQuote(q, f);
    FillDate(q, f, count);
    c.answer.quotes.push_back(std::move(q));
    return true;
}

// The byte form of ReadTextLine. ";" and line feeds never sit inside a multibyte character; the
// code is read from bytes only when field 0 is all ASCII (character and byte counts agree), else
// the line is decoded. Names are collected for one decoding at the end.
Step ReadByteLine(const char* b, const char* e, bool finalLine, Collector& c, PendingNames& names) {
    const char* var = FindText(b, e, "var");
    if (!var) {
        c.StopAt(b, e, finalLine);
        return Step::Stop;
    }
    if (!IsAscii(b, var))
        return Step::Decode;
    Field<char> f[kFieldsRead];
    const size_t count = SplitFields(b, e, ';', f, kFieldsRead);
    if (!IsAscii(f[0].begin, f[0].end))
        return Step::Decode;
    wchar_t code[8];
    if (!CodeFromField0(f[0].begin, f[0].end, code)) {
        c.brokenStatement = true;
        return Step::Next;
    }
    c.AddCode(code, 8);
    if (count < kFieldCount)
        return Step::Next;
    StockQuote q;
    q.code = wxString(code, 8);
    FillQuote(q, f);
    FillDate(q, f, count);
    names.Add(c, std::move(q), f[1].begin, f[1].end); // field 1: ";" follows it
    return Step::Next;
}

} // namespace

wxString NeteaseQuotePath(const wxString& neteaseList, long long rnMillis) {
    return "/?" + neteaseList + wxString::Format("&rn=%lld", rnMillis);
}

QuoteAnswer ParseNeteaseAnswer(std::wstring_view body) {
    return ScanText(body, L'\n', ReadTextLine);
}

QuoteAnswer ParseNeteaseAnswer(const wxString& body) {
    return ParseNeteaseAnswer(std::wstring_view(body.wc_str(), body.length()));
}

QuoteAnswer ParseNeteaseAnswerGbk(std::string_view bytes) {
    return ScanGbk(bytes, '\n', ';', ReadByteLine, ReadTextLine);
}
