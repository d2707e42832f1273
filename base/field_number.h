#pragma once

#include <cstddef>

// Numbers inside service answers, read by ParseNumber's rules (C-locale atof: leading blanks
// skipped, the longest leading number, 0 when there is none) from a field that is not
// NUL-terminated. Any character outside ASCII ends the number.
double ParseFieldNumber(const char* begin, const char* end);
double ParseFieldNumber(const wchar_t* begin, const wchar_t* end);
