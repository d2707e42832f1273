// ParseNumberUtf8 with MinGW-w64: its strtod reads C99 numbers (hexadecimal, inf, nan) as glibc's
// does, but with the decimal point of the C runtime's current locale. The runtime starts in the
// "C" locale and Tickora never changes it; should anything in the process do so, the text is
// handed over with '.' as that locale's decimal point and the locale's own one as a character
// that ends a number, as it does in the C locale.
#include "base/quote_format.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

double ParseNumberUtf8(const char* text) {
    const lconv* conv = std::localeconv();
    const char* point = conv && conv->decimal_point && *conv->decimal_point ? conv->decimal_point : ".";
    if (std::strcmp(point, ".") == 0)
        return std::strtod(text, nullptr);
    std::string local;
    for (const char* p = text; *p; ++p) {
        if (*p == '.')
            local += point;
        else if (std::strchr(point, *p))
            local += '\x7f';
        else
            local += *p;
    }
    return std::strtod(local.c_str(), nullptr);
}
