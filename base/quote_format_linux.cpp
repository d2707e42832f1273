// ParseNumberUtf8 with glibc: strtod under a C locale object, whatever locale GTK switched the
// process to.
#include "base/quote_format.h"

#include <cstdlib>
#include <locale.h>

namespace {

locale_t CLocale() {
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

} // namespace

double ParseNumberUtf8(const char* text) {
    return strtod_l(text, nullptr, CLocale());
}
