#include "base/field_number.h"

#include "base/quote_format.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace {

template <class Ch> inline bool IsDigit(Ch c) {
    return c >= '0' && c <= '9';
}

// The usual field: an optional minus, digits and an optional fraction, up to 15 digits in all,
// filling the field. The digits make an exact integer and the power of ten is exact, so the one
// division rounds correctly: the same double strtod gives.
template <class Ch> bool TrySimpleDecimal(const Ch* p, const Ch* end, double& value) {
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr int kMaxDigits = 15;
    const bool negative = p < end && *p == '-';
    if (negative)
        ++p;
    if (p >= end || !IsDigit(*p))
        return false;
    std::uint64_t digits = 0;
    int count = 0;
    for (; p < end && IsDigit(*p); ++p, ++count)
        digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
    int fraction = 0;
    if (p < end && *p == '.') {
        for (++p; p < end && IsDigit(*p); ++p, ++fraction)
            digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    if (p != end || count + fraction > kMaxDigits)
        return false;
    const double magnitude = static_cast<double>(digits) / kPowersOfTen[fraction];
    value = negative ? -magnitude : magnitude;
    return true;
}

// from_chars reads the same decimal forms as strtod except hex numbers, a leading '+' or blanks,
// and it refuses out-of-range values; those (rare) cases go through strtod.
bool TryFast(const char* begin, const char* end, double& value) {
    const char* p = begin;
    if (p < end && *p == '-')
        ++p;
    if (p >= end || !IsDigit(*p))
        return false;
    if (*p == '0' && p + 1 < end && (p[1] == 'x' || p[1] == 'X'))
        return false;
    return std::from_chars(begin, end, value).ec == std::errc();
}

// ParseNumber turns every non-ASCII character and NUL into a character no number contains.
template <class Ch> double ParseSlow(const Ch* begin, const Ch* end) {
    char small[64];
    std::string large;
    char* out = small;
    size_t n = 0;
    const Ch* p = begin;
    while (p < end && *p != 0 && static_cast<unsigned long>(*p) < 0x80)
        ++p;
    n = static_cast<size_t>(p - begin);
    if (n >= sizeof small) {
        large.resize(n);
        out = large.data();
    }
    for (size_t i = 0; i < n; ++i)
        out[i] = static_cast<char>(begin[i]);
    if (n >= sizeof small)
        return ParseNumberUtf8(large.c_str());
    out[n] = 0;
    return ParseNumberUtf8(out);
}

} // namespace

double ParseFieldNumber(const char* begin, const char* end) {
    double value = 0;
    if (TrySimpleDecimal(begin, end, value) || TryFast(begin, end, value))
        return value;
    return ParseSlow(begin, end);
}

double ParseFieldNumber(const wchar_t* begin, const wchar_t* end) {
    double simple = 0;
    if (TrySimpleDecimal(begin, end, simple))
        return simple;
    // Quote fields are short; a long one is read through the general path.
    char narrow[40];
    size_t n = 0;
    const wchar_t* p = begin;
    while (p < end && n < sizeof narrow && *p != 0 && static_cast<unsigned long>(*p) < 0x80)
        narrow[n++] = static_cast<char>(*p++);
    if (n < sizeof narrow) {
        double value = 0;
        if (TryFast(narrow, narrow + n, value))
            return value;
        return ParseSlow(narrow, narrow + n);
    }
    return ParseSlow(begin, end);
}
