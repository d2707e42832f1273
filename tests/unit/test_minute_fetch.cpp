// The minute line's request: its host, its scheme, its path, and what comes back.
#include "local_http.h"
#include "market/endpoints.h"
#include "market/minute_thread.h"

#include <gtest/gtest.h>

namespace {

const char kAnswer[] =
    R"({"code":0,"data":{"sh600519":{"data":{"data":["0930 10.00 100 100000.00","0931 10.10 150 150500.00"],"date":"20261009"}}}})";

HttpNetworkOptions Direct() {
    HttpNetworkOptions o;
    o.directCall = true;
    o.autoProxy = false;
    return o;
}

TEST(MinuteFetch, HostIsSecureUnlessOverridden) {
    ScopedEnv env;
    env.Set("TICKORA_MINUTE_HOST", nullptr);
    EXPECT_EQ(MinuteHost(), "web.ifzq.gtimg.cn");
    EXPECT_TRUE(MinuteHostSecure());
    env.Set("TICKORA_MINUTE_HOST", "127.0.0.1:8123");
    EXPECT_EQ(MinuteHost(), "127.0.0.1:8123");
    EXPECT_FALSE(MinuteHostSecure());
}

TEST(MinuteFetch, AsksTheOverridingHostOverPlainHttp) {
    LocalHttpServer server(200, kAnswer);
    ScopedEnv env;
    env.ClearProxies();
    env.Set("TICKORA_MINUTE_HOST", server.HostPort());
    const MinuteOutcome ok = FetchMinuteLine("sh600519", Direct());
    EXPECT_EQ(ok.error, "");
    EXPECT_EQ(ok.code, "sh600519");
    EXPECT_EQ(ok.answer.status, MinuteStatus::Ok);
    EXPECT_EQ(ok.answer.points.size(), 2u);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "GET");
    EXPECT_EQ(server.Requests()[0].target, "/appstock/app/minute/query?code=sh600519");

    // A code that is not a stock code never goes out.
    const MinuteOutcome refused = FetchMinuteLine("sh600519&x=1", Direct());
    EXPECT_NE(refused.error, "");
    EXPECT_EQ(refused.answer.status, MinuteStatus::Broken);
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST(MinuteFetch, FailuresComeBackAsTexts) {
    const struct {
        const char* name;
        int status;
        const char* body;
        MinuteStatus answer;
        bool failed;
    } cases[] = {
        {"an unknown code", 200, R"({"code":0,"data":{"sh600519":{"data":{"data":["  0"],"date":""}}}})",
         MinuteStatus::NoData, false},
        {"a cut answer", 200, R"({"code":0,"data":{"sh600519":{"data":{"data":["0930 10.00 1)",
         MinuteStatus::Broken, true},
        {"an HTML page", 200, "<html><body>busy</body></html>", MinuteStatus::Broken, true},
        {"refused", 401, "no", MinuteStatus::Broken, true},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        LocalHttpServer server(t.status, t.body);
        ScopedEnv env;
        env.ClearProxies();
        env.Set("TICKORA_MINUTE_HOST", server.HostPort());
        const MinuteOutcome o = FetchMinuteLine("sh600519", Direct());
        EXPECT_EQ(o.answer.status, t.answer);
        EXPECT_EQ(!o.error.empty(), t.failed) << o.error;
    }
}

// Without an override the request goes over HTTPS to the service's own host: through a named
// proxy that shows as a tunnel to port 443 (which the local proxy refuses, so nothing leaves the
// machine).
TEST(MinuteFetch, DefaultHostGoesOverHttpsThroughTheNamedProxy) {
    LocalHttpServer proxy(403, "no tunnels");
    ScopedEnv env;
    env.ClearProxies();
    env.Set("TICKORA_MINUTE_HOST", nullptr);
    HttpNetworkOptions o;
    o.directCall = false;
    o.autoProxy = false;
    o.proxyServer = "127.0.0.1";
    o.proxyPort = std::to_string(proxy.Port());
    const MinuteOutcome outcome = FetchMinuteLine("sh600519", o);
    EXPECT_NE(outcome.error, "");
    ASSERT_FALSE(proxy.Requests().empty());
    EXPECT_EQ(proxy.Requests()[0].method, "CONNECT");
    EXPECT_EQ(proxy.Requests()[0].target, "web.ifzq.gtimg.cn:443");
}

} // namespace
