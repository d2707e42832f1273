/*
 * Each test points the version check at a local HTTP server through TICKORA_MAKER_HOST, then reads
 * what CheckVersion returned and what it stored as the latest version. An answer is used only when
 * it has a ';' separator and is not an HTML page, and then its first field is stored exactly as
 * written. In the cases shown, a refused, silent or malformed answer gives GoOn. The fixture gives
 * each test its own settings file and clears proxies, so requests go straight to the server.
 */
#include "app/version_check.h"
#include "local_http.h"
#include "market/http_get.h"
#include "store/settings.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class VersionCheckTest : public ::testing::Test {
protected:
    VersionCheckTest() {
        env.ClearProxies();
        Settings::Install(std::make_unique<Settings>(home.File("Tickora.ini")));
        Settings::Instance().SetDirectCall(true);
        // "before" works as a marker: if it is still there afterwards, the check stored nothing.
        Settings::Instance().SetLatestVersion("before");
    }
    ~VersionCheckTest() override { Settings::Destroy(); }

    TempHome home;
    ScopedEnv env;
};

TEST_F(VersionCheckTest, Answers) {
    const struct {
        const char* answer;
        VersionCheckResult result;
        const char* latest;
    } cases[] = {
        {"1.0.1.5;1.0.1.5", VersionCheckResult::Outdated, "1.0.1.5"},
        {"1.0.1.4;1.0.1.4", VersionCheckResult::GoOn, "1.0.1.4"},
        {"x;1.0.1.3", VersionCheckResult::GoOn, "x"},
        {"2.0 beta;2.0.0.0;ignored", VersionCheckResult::Outdated, "2.0 beta"},
        {"1.0.2;1.0.2.0\r\n", VersionCheckResult::Outdated, "1.0.2"},
        {"new;not a number", VersionCheckResult::GoOn, "new"},
        {"empty;", VersionCheckResult::GoOn, "empty"},
        {"1.0.1.5 without separator", VersionCheckResult::GoOn, "before"},
        {"<html>1.0.1.5;1.0.1.5</html>", VersionCheckResult::GoOn, "before"},
    };
    for (const auto& c : cases) {
        // This is reset for each case, so a value stored by one case cannot make the next case's
        // "before" expectation pass or fail.
        Settings::Instance().SetLatestVersion("before");
        LocalHttpServer maker(200, c.answer);
        env.Set("TICKORA_MAKER_HOST", maker.HostPort());
        EXPECT_EQ(CheckVersion(), c.result) << c.answer;
        EXPECT_EQ(Settings::Instance().GetLatestVersion(), c.latest) << c.answer;
        // Each check makes exactly one request, with no retry, and its path names the version
        // query.
        ASSERT_EQ(maker.Requests().size(), 1u);
        EXPECT_EQ(maker.Requests()[0].target, "/other/service.aspx?type=version");
    }
}

TEST_F(VersionCheckTest, UnreachableServiceLetsTheProgramStart) {
    RefusingPort refused;
    env.Set("TICKORA_MAKER_HOST", refused.HostPort());
    EXPECT_EQ(CheckVersion(), VersionCheckResult::GoOn);
    EXPECT_EQ(Settings::Instance().GetLatestVersion(), "before");
}

TEST_F(VersionCheckTest, SilentServiceEndsWithinItsOwnLimit) {
    // A maker host that accepts and never answers: the check gives up after its limit and lets
    // the program start.
    LocalHttpServer silent([](const LocalRequest&) { return std::nullopt; });
    env.Set("TICKORA_MAKER_HOST", silent.HostPort());
    EXPECT_EQ(CheckVersion(300), VersionCheckResult::GoOn);
    EXPECT_EQ(Settings::Instance().GetLatestVersion(), "before");
    EXPECT_EQ(silent.Requests().size(), 1u);
    // Start-up waits a few seconds at most, far less than a quote fetch may take.
    EXPECT_LE(kVersionCheckTimeoutMs, 5000);
    // Five whole version checks must fit inside one quote-fetch timeout. At the 5000 ceiling that
    // is 25000, which kHttpTimeoutMs must exceed.
    EXPECT_LT(kVersionCheckTimeoutMs * 5, kHttpTimeoutMs);
}

TEST_F(VersionCheckTest, DownloadPageIsOnTheMakersHost) {
    env.Set("TICKORA_MAKER_HOST", "maker.test:8080");
    EXPECT_EQ(DownloadPageUrl(), "http://maker.test:8080/stocktool.html");
}

} // namespace
