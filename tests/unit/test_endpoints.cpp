#include "local_http.h"
#include "market/endpoints.h"

#include <gtest/gtest.h>

namespace {

TEST(Endpoints, DefaultsAndOverrides) {
    const struct {
        const char* variable;
        wxString (*host)();
        const char* fallback;
    } cases[] = {
        {"TICKORA_SINA_HOST", SinaQuoteHost, "hq.sinajs.cn"},
        {"TICKORA_NETEASE_HOST", NeteaseQuoteHost, "api.money.126.net"},
        {"TICKORA_TENCENT_HOST", TencentQuoteHost, "qt.gtimg.cn"},
        {"TICKORA_SUGGEST_HOST", SuggestHost, "suggest3.sinajs.cn"},
        {"TICKORA_MAKER_HOST", MakerHost, TICKORA_MAKER_HOST},
    };
    for (const auto& c : cases) {
        ScopedEnv env;
        env.Set(c.variable, nullptr);
        EXPECT_EQ(c.host(), c.fallback) << c.variable;
        env.Set(c.variable, "");
        EXPECT_EQ(c.host(), c.fallback) << c.variable;
        env.Set(c.variable, "127.0.0.1:8123");
        EXPECT_EQ(c.host(), "127.0.0.1:8123") << c.variable;
    }
}

} // namespace
