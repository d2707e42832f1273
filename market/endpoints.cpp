#include "endpoints.h"

#include <cstdlib>

#ifndef TICKORA_MAKER_HOST
#define TICKORA_MAKER_HOST "tickora-maker.invalid"
#endif

namespace {

constexpr char kSinaQuoteHost[] = "hq.sinajs.cn";
constexpr char kNeteaseQuoteHost[] = "api.money.126.net";
constexpr char kTencentQuoteHost[] = "qt.gtimg.cn";
constexpr char kSuggestHost[] = "suggest3.sinajs.cn";
constexpr char kMinuteHost[] = "web.ifzq.gtimg.cn";
// Set at build time; the placeholder lies under a reserved domain so that a default build never
// asks a stranger's server.
constexpr char kMakerHost[] = TICKORA_MAKER_HOST;

constexpr char kSinaPageHost[] = "finance.sina.com.cn";
constexpr char kNeteasePageHost[] = "quotes.money.163.com";
constexpr char kSohuPageHost[] = "q.stock.sohu.com";
constexpr char kHexunPageHost[] = "stockdata.stock.hexun.com";
constexpr char kStockstarPageHost[] = "stock.quote.stockstar.com";

wxString HostFromEnv(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    if (value && *value)
        return wxString::FromUTF8(value);
    return wxString::FromUTF8(fallback);
}

} // namespace

wxString SinaQuoteHost() {
    return HostFromEnv("TICKORA_SINA_HOST", kSinaQuoteHost);
}
wxString NeteaseQuoteHost() {
    return HostFromEnv("TICKORA_NETEASE_HOST", kNeteaseQuoteHost);
}
wxString TencentQuoteHost() {
    return HostFromEnv("TICKORA_TENCENT_HOST", kTencentQuoteHost);
}
wxString SuggestHost() {
    return HostFromEnv("TICKORA_SUGGEST_HOST", kSuggestHost);
}
wxString MinuteHost() {
    return HostFromEnv("TICKORA_MINUTE_HOST", kMinuteHost);
}
bool MinuteHostSecure() {
    const char* value = std::getenv("TICKORA_MINUTE_HOST");
    return !(value && *value);
}
wxString MakerHost() {
    return HostFromEnv("TICKORA_MAKER_HOST", kMakerHost);
}

wxString SinaPageHost() {
    return kSinaPageHost;
}
wxString NeteasePageHost() {
    return kNeteasePageHost;
}
wxString SohuPageHost() {
    return kSohuPageHost;
}
wxString HexunPageHost() {
    return kHexunPageHost;
}
wxString StockstarPageHost() {
    return kStockstarPageHost;
}
