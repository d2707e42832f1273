#include "gbk_decode.h"

#include "base/gb18030_tables.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

inline bool IsDigit(unsigned char c) {
    return c >= 0x30 && c <= 0x39;
}
inline bool IsLead(unsigned char c) {
    return c >= kGb18030LeadFirst && c <= 0xFE;
}
inline bool IsTrail(unsigned char c) {
    return c >= kGb18030TrailFirst && c != 0x7F && c != 0xFF;
}

// The character of a lead and trail byte (both in range); 0 when the pair means nothing.
char32_t PairCode(unsigned char lead, unsigned char trail) {
    const unsigned index = (lead - kGb18030LeadFirst) * kGb18030TrailCount + (trail - kGb18030TrailFirst);
    if (const std::uint16_t code = kGb18030Pairs[index])
        return code;
    for (size_t i = 0; i < kGb18030WidePairCount; ++i)
        if (kGb18030WidePairs[i].index == index)
            return kGb18030WidePairs[i].codePoint;
    return 0;
}

// The character of a four-byte sequence (lead, digit, lead, digit); 0 when it means nothing.
char32_t FourByteCode(const unsigned char* p) {
    const std::uint32_t index =
        ((p[0] - 0x81u) * 10 + (p[1] - 0x30u)) * 1260 + (p[2] - 0x81u) * 10 + (p[3] - 0x30u);
    const Gb18030Range* begin = kGb18030FourByteRanges;
    const Gb18030Range* end = begin + kGb18030FourByteRangeCount;
    // The last run starting at or before index.
    const Gb18030Range* after = std::upper_bound(
        begin, end, index, [](std::uint32_t i, const Gb18030Range& r) { return i < r.firstIndex; });
    if (after == begin)
        return 0;
    const Gb18030Range& run = after[-1];
    return index - run.firstIndex < run.count ? run.firstCodePoint + (index - run.firstIndex) : 0;
}

// Wide text is UTF-32 on Linux and UTF-16 on Windows, where a character beyond the basic plane
// takes a surrogate pair.
inline wchar_t* Put(wchar_t* o, char32_t code) {
    if constexpr (sizeof(wchar_t) == 2) {
        if (code > 0xFFFF) {
            code -= 0x10000;
            *o++ = static_cast<wchar_t>(0xD800 + (code >> 10));
            *o++ = static_cast<wchar_t>(0xDC00 + (code & 0x3FF));
            return o;
        }
    }
    *o++ = static_cast<wchar_t>(code);
    return o;
}

constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

} // namespace

void DecodeGbkAppend(const char* data, size_t size, std::wstring& out) {
    if (size == 0)
        return;
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    const size_t start = out.size();
    // Every character takes at least one byte, and no sequence gives more wide units than bytes.
    out.resize(start + size);
    wchar_t* o = out.data() + start;

    size_t i = 0;
    while (i < size) {
        // Answers are mostly ASCII: widen 16 or 8 bytes at a time while none has the high bit.
#ifdef __SSE2__
        while (i + 16 <= size) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            if (_mm_movemask_epi8(chunk) != 0)
                break;
            const __m128i zero = _mm_setzero_si128();
            const __m128i low = _mm_unpacklo_epi8(chunk, zero), high = _mm_unpackhi_epi8(chunk, zero);
            auto* dst = reinterpret_cast<__m128i*>(o);
            if constexpr (sizeof(wchar_t) == 4) {
                _mm_storeu_si128(dst, _mm_unpacklo_epi16(low, zero));
                _mm_storeu_si128(dst + 1, _mm_unpackhi_epi16(low, zero));
                _mm_storeu_si128(dst + 2, _mm_unpacklo_epi16(high, zero));
                _mm_storeu_si128(dst + 3, _mm_unpackhi_epi16(high, zero));
            } else {
                _mm_storeu_si128(dst, low);
                _mm_storeu_si128(dst + 1, high);
            }
            o += 16;
            i += 16;
        }
#endif
        while (i + 8 <= size) {
            std::uint64_t chunk;
            std::memcpy(&chunk, p + i, 8);
            if (chunk & kHighBits)
                break;
            for (int k = 0; k < 8; ++k)
                o[k] = p[i + k];
            o += 8;
            i += 8;
        }
        if (i >= size)
            break;
        const unsigned char c = p[i];
        if (c < 0x80) {
            *o++ = c;
            ++i;
            continue;
        }
        char32_t decoded = 0;
        size_t used = 1;
        if (IsLead(c) && i + 1 < size) {
            const unsigned char c1 = p[i + 1];
            if (IsTrail(c1)) {
                decoded = PairCode(c, c1);
                used = 2;
            } else if (IsDigit(c1) && i + 3 < size && IsLead(p[i + 2]) && IsDigit(p[i + 3])) {
                decoded = FourByteCode(p + i);
                used = 4;
            }
        }
        if (decoded == 0) {
            o = Put(o, kReplacement);
            ++i;
        } else {
            o = Put(o, decoded);
            i += used;
        }
    }
    out.resize(static_cast<size_t>(o - out.data()));
}

bool IsGbkPair(unsigned char lead, unsigned char trail) {
    return IsLead(lead) && IsTrail(trail) && PairCode(lead, trail) != 0;
}

std::wstring DecodeGbkW(const char* data, size_t size) {
    std::wstring out;
    DecodeGbkAppend(data, size, out);
    return out;
}

wxString DecodeGbk(const char* data, size_t size) {
    const std::wstring wide = DecodeGbkW(data, size);
    return wxString(wide.data(), wide.size());
}
