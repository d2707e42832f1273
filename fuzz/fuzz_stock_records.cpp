// The "Cost" and "Notification" texts as loaded from the settings file. The first byte picks the
// text; the rest is UTF-8 (or, when it is not valid UTF-8, GBK so that any bytes give characters).
#include "base/gbk_decode.h"
#include "store/stock_records.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const char* text = reinterpret_cast<const char*>(data) + 1;
    const size_t length = size - 1;
    wxString value = wxString::FromUTF8(text, length);
    if (value.empty() && length > 0)
        value = DecodeGbk(text, length);
    if (data[0] & 1) {
        const CostMap costs = ParseCosts(value);
        const wxString encoded = EncodeCosts(costs);
        // What was written once loads back and writes again to the same text.
        if (EncodeCosts(ParseCosts(encoded)) != encoded)
            std::abort();
    } else {
        const std::vector<AlertRecord> records = ParseAlertRecords(value);
        const wxString encoded = EncodeAlertRecords(records);
        (void)EncodeAlertRecords(ParseAlertRecords(encoded));
    }
    return 0;
}
