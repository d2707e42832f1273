// NetEase answers: raw bytes as the service might send them. Both readers must survive anything and
// agree with each other.
#include "base/gbk_decode.h"
#include "market/netease_parser.h"
#include "tests/unit/answer_compare.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const QuoteAnswer fromBytes = ParseNeteaseAnswerGbk(bytes);
    const QuoteAnswer fromText = ParseNeteaseAnswer(DecodeGbk(bytes.data(), bytes.size()));
    const std::string difference = AnswerDifference(fromBytes, fromText);
    if (!difference.empty()) {
        std::fprintf(stderr, "byte and text readers disagree: %s\n", difference.c_str());
        std::abort();
    }
    return 0;
}
