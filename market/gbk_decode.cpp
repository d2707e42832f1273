#include "gbk_decode.h"

#include <iconv.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

constexpr wchar_t kReplacement = 0xFFFD;

// Two-byte sequences: lead 0x81..0xFE, trail 0x40..0xFE (0x7F excluded).
constexpr unsigned kLeadFirst = 0x81, kLeadCount = 0xFE - 0x81 + 1;
constexpr unsigned kTrailFirst = 0x40, kTrailCount = 0xFF - 0x40;

struct IconvHandle {
    iconv_t cd = reinterpret_cast<iconv_t>(-1);
    IconvHandle() : cd(iconv_open("WCHAR_T", "GB18030")) {}
    ~IconvHandle() {
        if (Ok())
            iconv_close(cd);
    }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;
    bool Ok() const { return cd != reinterpret_cast<iconv_t>(-1); }

    // Converts one whole sequence to one character; 0 when iconv refuses it.
    wchar_t One(const unsigned char* bytes, size_t count) {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char in[4];
        std::memcpy(in, bytes, count);
        wchar_t outChars[2] = {0, 0};
        char* inPtr = in;
        size_t inLeft = count;
        char* outPtr = reinterpret_cast<char*>(outChars);
        size_t outLeft = sizeof(outChars);
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0 ||
            outLeft != sizeof(outChars) - sizeof(wchar_t))
            return 0;
        return outChars[0];
    }
};

// The two-byte table is asked of iconv once per process, so decoding a Chinese name is a lookup
// rather than a converter call; 0 marks a pair iconv does not accept.
using PairTable = std::array<wchar_t, kLeadCount * kTrailCount>;

const PairTable& Pairs() {
    static const std::unique_ptr<PairTable> table = [] {
        auto t = std::make_unique<PairTable>();
        t->fill(0);
        IconvHandle conv;
        if (!conv.Ok())
            return t;
        for (unsigned lead = 0; lead < kLeadCount; ++lead) {
            for (unsigned trail = 0; trail < kTrailCount; ++trail) {
                const unsigned char pair[2] = {static_cast<unsigned char>(kLeadFirst + lead),
                                               static_cast<unsigned char>(kTrailFirst + trail)};
                if (pair[1] == 0x7F)
                    continue;
                (*t)[lead * kTrailCount + trail] = conv.One(pair, 2);
            }
        }
        return t;
    }();
    return *table;
}

inline bool IsDigit(unsigned char c) {
    return c >= 0x30 && c <= 0x39;
}
inline bool IsLead(unsigned char c) {
    return c >= 0x81 && c <= 0xFE;
}

constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

} // namespace

static_assert(sizeof(wchar_t) == 4, "wide text is UTF-32 here");

void DecodeGbkAppend(const char* data, size_t size, std::wstring& out) {
    if (size == 0)
        return;
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    const size_t start = out.size();
    // Every character takes at least one byte.
    out.resize(start + size);
    wchar_t* o = out.data() + start;
    const PairTable* pairs = nullptr;
    std::unique_ptr<IconvHandle> fourByte; // opened only when a four-byte sequence shows up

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
            _mm_storeu_si128(dst, _mm_unpacklo_epi16(low, zero));
            _mm_storeu_si128(dst + 1, _mm_unpackhi_epi16(low, zero));
            _mm_storeu_si128(dst + 2, _mm_unpacklo_epi16(high, zero));
            _mm_storeu_si128(dst + 3, _mm_unpackhi_epi16(high, zero));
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
        wchar_t decoded = 0;
        size_t used = 1;
        if (IsLead(c) && i + 1 < size) {
            const unsigned char c1 = p[i + 1];
            if (c1 >= kTrailFirst && c1 != 0x7F && c1 != 0xFF) {
                if (!pairs)
                    pairs = &Pairs();
                decoded = (*pairs)[(c - kLeadFirst) * kTrailCount + (c1 - kTrailFirst)];
                used = 2;
            } else if (IsDigit(c1) && i + 3 < size && IsLead(p[i + 2]) && IsDigit(p[i + 3])) {
                if (!fourByte)
                    fourByte = std::make_unique<IconvHandle>();
                if (fourByte->Ok())
                    decoded = fourByte->One(p + i, 4);
                used = 4;
            }
        }
        if (decoded == 0) {
            *o++ = kReplacement;
            ++i;
        } else {
            *o++ = decoded;
            i += used;
        }
    }
    out.resize(static_cast<size_t>(o - out.data()));
}

bool IsGbkPair(unsigned char lead, unsigned char trail) {
    if (!IsLead(lead) || trail < kTrailFirst || trail == 0x7F || trail == 0xFF)
        return false;
    return Pairs()[(lead - kLeadFirst) * kTrailCount + (trail - kTrailFirst)] != 0;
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
