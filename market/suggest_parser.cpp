#include "market/suggest_parser.h"

#include "market/answer_scan.h"

#include <string_view>

using namespace answer_scan;

namespace {

constexpr size_t kMinItemLength = 20;
constexpr size_t kMinFields = 5;

// Lengths count UTF-16 units, as the service's users always have: characters beyond the basic
// plane count twice. Windows' wide text is UTF-16 already.
template <class Ch> size_t Utf16Length(std::basic_string_view<Ch> text) {
    size_t n = text.size();
    if constexpr (sizeof(Ch) > 2) {
        for (Ch c : text)
            if (static_cast<unsigned long>(c) > 0xFFFF)
                ++n;
    }
    return n;
}

void AppendUtf8(unsigned long c, std::string& out) {
    if (c >= 0xD800 && c <= 0xDFFF)
        c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x110000) {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        AppendUtf8(0xFFFD, out);
    }
}

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

} // namespace

wxString PercentEncode(const wxString& text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string utf8;
    for (wxUniChar c : text)
        AppendUtf8(c.GetValue(), utf8);
    std::string out;
    for (char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return wxString::FromAscii(out.c_str());
}

wxString SuggestPath(const wxString& key) {
    return "/suggest/type=11,12,13,14,15,21,22,23,24,25&key=" + PercentEncode(key);
}

std::vector<StockQuote> ParseSuggestAnswer(const wxString& body) {
    std::wstring_view text(body.wc_str(), body.length());
    const size_t quote = text.rfind(L'"');
    if (quote != std::wstring_view::npos)
        text = text.substr(0, quote);
    std::vector<StockQuote> found;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(L';', start);
        const bool last = end == std::wstring_view::npos;
        if (last)
            end = text.size();
        const std::wstring_view item = text.substr(start, end - start);
        Field<wchar_t> f[kMinFields];
        if (Utf16Length(item) >= kMinItemLength &&
            SplitFields(item.data(), item.data() + item.size(), L',', f, kMinFields) == kMinFields) {
            StockQuote q;
            q.code = wxString(f[3].begin, static_cast<size_t>(f[3].end - f[3].begin));
            q.name = wxString(f[4].begin, static_cast<size_t>(f[4].end - f[4].begin));
            found.push_back(std::move(q));
        }
        if (last)
            break;
        start = end + 1;
    }
    return found;
}
