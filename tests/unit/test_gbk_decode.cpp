#include "base/gbk_decode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring Decode(const std::string& bytes) {
    return DecodeGbkW(bytes.data(), bytes.size());
}

// Characters, not wide units: beyond the basic plane a character is a surrogate pair on Windows.
size_t CharacterCount(const std::wstring& text) {
    size_t count = 0;
    for (const wchar_t c : text)
        if (c < 0xDC00 || c > 0xDFFF)
            ++count;
    return count;
}

TEST(GbkDecode, Table) {
    const struct {
        std::string bytes;
        std::wstring text;
    } cases[] = {
        {"", L""},
        {"sh600000,10.50,-0.3%", L"sh600000,10.50,-0.3%"},
        {"\xC6\xD6\xB7\xA2\xD2\xF8\xD0\xD0", L"浦发银行"},
        {"sz000001,\xC6\xBD\xB0\xB2\xD2\xF8\xD0\xD0,9.8", L"sz000001,平安银行,9.8"},
        {"\xA2\xE3", L"\u20AC"},
        // Bytes that start no sequence.
        {"\x80", L"\uFFFD"},
        {"a\xFF"
         "b",
         L"a\uFFFD"
         L"b"},
        // A lead byte whose follower cannot complete it: the follower is read on its own.
        {"\x81,", L"\uFFFD,"},
        {"\xC6\x7F", L"\uFFFD\x7F"},
        // Cut off at the end.
        {"ab\xC6", L"ab\uFFFD"},
        {"\x81\x30\x81", L"\uFFFD"
                         L"0\uFFFD"},
        // Four-byte sequences, inside and beyond the basic plane.
        {"\x81\x30\x81\x30", L"\u0080"},
        {"\x84\x31\xA4\x39", L"\uFFFF"},
        {"x\x95\x32\x82\x36y", L"x\U00020000y"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decode(c.bytes), c.text) << testing::PrintToString(c.bytes);
}

// Non-ASCII bytes at every offset around the 16- and 8-byte steps of the ASCII path.
TEST(GbkDecode, MixedRunsAtEveryAlignment) {
    for (size_t prefix = 0; prefix < 33; ++prefix) {
        std::string bytes(prefix, 'a');
        std::wstring text(prefix, L'a');
        for (int i = 0; i < 5; ++i) {
            bytes += "\xC6\xD6"
                     "0123456789abcdefghijk\xB7\xA2";
            text += L"浦0123456789abcdefghijk发";
        }
        bytes += "tail";
        text += L"tail";
        EXPECT_EQ(Decode(bytes), text) << prefix;
    }
}

TEST(GbkDecode, VariantsAgree) {
    const std::string bytes = "var hq_str_sh600000=\"\xC6\xD6\xB7\xA2\xD2\xF8\xD0\xD0\";";
    EXPECT_EQ(DecodeGbk(bytes.data(), bytes.size()), wxString::FromUTF8("var hq_str_sh600000=\"浦发银行\";"));
    std::wstring out = L"kept:";
    DecodeGbkAppend(bytes.data(), bytes.size(), out);
    EXPECT_EQ(out, L"kept:var hq_str_sh600000=\"浦发银行\";");
}

// Every single byte and every byte pair decodes to something without failing; lead bytes with a
// valid trail byte always give one character.
TEST(GbkDecode, EveryPairDecodes) {
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            const char bytes[2] = {static_cast<char>(a), static_cast<char>(b)};
            const size_t count = CharacterCount(DecodeGbkW(bytes, 2));
            ASSERT_GE(count, 1u);
            ASSERT_LE(count, 2u);
            if (a >= 0x81 && a <= 0xFE && b >= 0x40 && b <= 0xFE && b != 0x7F) {
                ASSERT_EQ(count, 1u) << a << " " << b;
            }
        }
    }
}

} // namespace
