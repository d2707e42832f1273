#pragma once

// The GB18030 mapping behind DecodeGbk (generated into gb18030_tables.cpp).

#include <cstddef>
#include <cstdint>

// Two-byte sequences: lead 0x81..0xFE, trail 0x40..0xFE; index (lead - 0x81) * 191 + (trail - 0x40).
constexpr unsigned kGb18030LeadFirst = 0x81, kGb18030LeadCount = 0xFE - 0x81 + 1;
constexpr unsigned kGb18030TrailFirst = 0x40, kGb18030TrailCount = 0xFF - 0x40;

// The code point of each pair; 0 for the trail 0x7F (never a trail) and for the few pairs beyond the
// basic plane, which kGb18030WidePairs lists.
extern const std::uint16_t kGb18030Pairs[kGb18030LeadCount * kGb18030TrailCount];

struct Gb18030WidePair {
    std::uint32_t index;
    std::uint32_t codePoint;
};
extern const Gb18030WidePair kGb18030WidePairs[];
extern const size_t kGb18030WidePairCount;

// Four-byte sequences b1 b2 b3 b4 (b1, b3 in 0x81..0xFE; b2, b4 digits) by their linear index
// ((b1 - 0x81) * 10 + b2 - 0x30) * 1260 + (b3 - 0x81) * 10 + b4 - 0x30: runs of consecutive indexes
// that map to consecutive code points, sorted by index. An index in no run maps to nothing.
struct Gb18030Range {
    std::uint32_t firstIndex;
    std::uint32_t firstCodePoint;
    std::uint32_t count;
};
extern const Gb18030Range kGb18030FourByteRanges[];
extern const size_t kGb18030FourByteRangeCount;
