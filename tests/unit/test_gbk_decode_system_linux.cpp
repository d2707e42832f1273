// The decoder's built-in GB18030 mapping against the C library's converter it was generated from.
#include "base/gbk_decode.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

class SystemConverter {
public:
    SystemConverter() : cd_(iconv_open("UTF-32LE", "GB18030")) {}
    ~SystemConverter() {
        if (Ok())
            iconv_close(cd_);
    }
    SystemConverter(const SystemConverter&) = delete;
    SystemConverter& operator=(const SystemConverter&) = delete;
    bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // The code point of one whole sequence, U+FFFD when the converter refuses it.
    char32_t One(const unsigned char* bytes, size_t count) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char in[4];
        std::memcpy(in, bytes, count);
        char32_t out[2] = {0, 0};
        char* inPtr = in;
        size_t inLeft = count;
        char* outPtr = reinterpret_cast<char*>(out);
        size_t outLeft = sizeof out;
        if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0 ||
            outLeft != sizeof out - sizeof out[0])
            return 0xFFFD;
        return out[0];
    }

private:
    iconv_t cd_;
};

// The first character the decoder gives for the bytes.
char32_t Decoded(const unsigned char* bytes, size_t count) {
    const std::wstring text = DecodeGbkW(reinterpret_cast<const char*>(bytes), count);
    return text.empty() ? 0 : static_cast<char32_t>(text[0]);
}

TEST(GbkDecodeSystem, EveryPairAsTheConverterReadsIt) {
    SystemConverter conv;
    ASSERT_TRUE(conv.Ok());
    for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
        for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F)
                continue;
            const unsigned char pair[2] = {static_cast<unsigned char>(lead),
                                           static_cast<unsigned char>(trail)};
            ASSERT_EQ(Decoded(pair, 2), conv.One(pair, 2)) << std::hex << lead << " " << trail;
            ASSERT_TRUE(IsGbkPair(pair[0], pair[1])) << std::hex << lead << " " << trail;
        }
    }
}

// The four bytes of a sequence by its linear index.
void FourByteSequence(unsigned index, unsigned char* bytes) {
    bytes[3] = static_cast<unsigned char>(0x30 + index % 10);
    index /= 10;
    bytes[2] = static_cast<unsigned char>(0x81 + index % 126);
    index /= 126;
    bytes[1] = static_cast<unsigned char>(0x30 + index % 10);
    bytes[0] = static_cast<unsigned char>(0x81 + index / 10);
}

TEST(GbkDecodeSystem, FourByteSequencesAsTheConverterReadsThem) {
    SystemConverter conv;
    ASSERT_TRUE(conv.Ok());
    // Every sequence up to a little past the last one of the basic plane (index 39419), every 97th
    // one beyond, and those around the start of the planes beyond (index 189000) and at the end.
    const unsigned total = 126u * 10 * 126 * 10;
    std::vector<unsigned> indexes = {188999, 189000, 189001, total - 1};
    for (unsigned index = 0; index < total; index += index < 40000 ? 1 : 97)
        indexes.push_back(index);
    for (const unsigned index : indexes) {
        unsigned char bytes[4];
        FourByteSequence(index, bytes);
        ASSERT_EQ(Decoded(bytes, 4), conv.One(bytes, 4)) << index;
    }
}

} // namespace
