// Minute-line answers: raw bytes as the service might send them.
#include "market/minute_parser.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const MinuteAnswer a = ParseMinuteAnswer(bytes, "sh600519");
    // Only an answer with rows says Ok, and the rows it keeps lie in the trading periods, each
    // later than the one before, with a price above zero.
    if ((a.status == MinuteStatus::Ok) != !a.points.empty())
        std::abort();
    int previous = -1;
    for (const MinutePoint& p : a.points) {
        const bool inPeriods = (p.minute >= 570 && p.minute <= 690) || (p.minute >= 780 && p.minute <= 900);
        if (!inPeriods || p.minute <= previous || !(p.price > 0) || p.cumulativeVolume < 0 ||
            p.cumulativeAmount < 0)
            std::abort();
        previous = p.minute;
    }
    return 0;
}
