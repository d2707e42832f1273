#pragma once

#include <cstddef>

// A code read from a quote answer counts only when it is two lower-case ASCII letters followed by
// six ASCII digits (sh600000, sz000001, bj430047). Anything else never reaches the watch list:
// the stored list is sent back in request paths and built into stock-page addresses.
template <class Ch> bool IsStockCode(const Ch* code, size_t length) {
    if (length != 8)
        return false;
    for (size_t i = 0; i < 2; ++i)
        if (code[i] < Ch('a') || code[i] > Ch('z'))
            return false;
    for (size_t i = 2; i < 8; ++i)
        if (code[i] < Ch('0') || code[i] > Ch('9'))
            return false;
    return true;
}
