#include "quote_format.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

wxString FixedText(double value, int decimals) {
    char buf[512];
    // std::to_chars never looks at the locale and rounds exactly as printf does.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return wxString::FromAscii(std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf"));
    return wxString::FromAscii(buf, static_cast<size_t>(end - buf));
}

} // namespace

wxString FormatPrice(double price) {
    wxString text = FixedText(price, 3);
    if (text.EndsWith("0"))
        text.RemoveLast();
    return text;
}

wxString FormatPercent(double percent) {
    return FixedText(percent, 2) + "%";
}

wxString FormatPercentNumber(double percent) {
    return FixedText(percent, 2);
}

double PercentChange(double price, double base) {
    if (price == 0)
        return 0;
    if (base == 0)
        return 100;
    return (price - base) / base * 100;
}

wxString MarketNameOf(const wxString& codeStart) {
    if (codeStart == "of5")
        return wxString::FromUTF8("沪市");
    const wxString two = codeStart.Left(2);
    if (two == "sz" || two == "of")
        return wxString::FromUTF8("深市");
    return wxString::FromUTF8("沪市");
}

wxString MarketPrefixOf(const wxString& marketName) {
    return marketName == wxString::FromUTF8("深市") ? "sz" : "sh";
}

wxString FormatInt(int value) {
    char buf[16];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    (void)ec;
    return wxString::FromAscii(buf, static_cast<size_t>(end - buf));
}

wxString FormatDecimal3(double value) {
    return FixedText(value, 3);
}

double ParseNumber(const wxString& text) {
    // Only ASCII characters can be part of a number; others end it like any other letter.
    std::string narrow;
    narrow.reserve(text.length());
    for (wxUniChar c : text)
        narrow.push_back(c.IsAscii() && c != 0 ? static_cast<char>(c.GetValue()) : '\x7f');
    return ParseNumberUtf8(narrow.c_str());
}

int ParseLeadingInt(const wxString& text) {
    size_t i = 0;
    const size_t n = text.length();
    while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                     text[i] == '\v' || text[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i].GetValue() - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

int PriceDirection(double reference, double value) {
    if (value == 0)
        return 0;
    if (value > reference)
        return 1;
    if (value < reference)
        return -1;
    return 0;
}
