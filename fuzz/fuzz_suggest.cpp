// Stock-suggestion answers: raw bytes, decoded as HttpGet decodes them.
#include "base/gbk_decode.h"
#include "market/suggest_parser.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const wxString body = DecodeGbk(reinterpret_cast<const char*>(data), size);
    for (const StockQuote& q : ParseSuggestAnswer(body)) {
        // Every item kept had at least 20 characters, so its two fields fit in the body.
        if (q.code.length() + q.name.length() > body.length())
            std::abort();
    }
    // The key goes the other way: any text must encode to plain request characters.
    const wxString path = SuggestPath(body);
    for (wxUniChar c : path)
        if (!c.IsAscii() || c == ' ' || c == '#' || c == '\n' || c == '\r')
            std::abort();
    return 0;
}
