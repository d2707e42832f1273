// HttpGet through WinINet against the Linux market simulator (its path in TICKORA_MARKETSIM, set
// by the test script), started through a shell as the GUI tests start it (gui/marketsim_process.h).
#include "gui/marketsim_process.h"
#include "win_test_support.h"
#include "wine_shell.h"

#include "market/http_get.h"
#include "market/http_get_win.h"

#include <gtest/gtest.h>

#include <wininet.h>

#include <cstdlib>
#include <memory>

namespace {

// Straight to the simulator, whatever the machine's proxy configuration.
HttpNetworkOptions Direct() {
    HttpNetworkOptions o;
    o.directCall = true;
    return o;
}

wxString U(const char* utf8) {
    return wxString::FromUTF8(utf8);
}

unsigned long PromptCancelled(void*) {
    return ERROR_CANCELLED;
}

TEST(MarketSimWin, QuotesAndFaultsThroughWinInet) {
    const char* program = std::getenv("TICKORA_MARKETSIM");
    if (!program || !*program)
        GTEST_SKIP() << "TICKORA_MARKETSIM is not set (the path of the Linux build's tickora-marketsim)";
    TempFolder folder;
    if (UnixPath(folder.Path()).empty())
        GTEST_SKIP() << "not under Wine: a Linux simulator cannot be started from here";
    const ProxyAuthPrompt previous = SetProxyAuthPrompt(&PromptCancelled);
    {
        MarketSim sim(folder.Path());
        ASSERT_TRUE(sim.Ok());

        wxString body;
        EXPECT_EQ(HttpGet(sim.Host(), "/rn=1&list=sh600000,sz000001", Direct(), body), "");
        EXPECT_NE(body.Find(U("var hq_str_sh600000=\"浦发银行,")), wxNOT_FOUND) << body;
        EXPECT_NE(body.Find("var hq_str_sz000001=\""), wxNOT_FOUND) << body;

        const struct {
            const char* fault;
            const char* result;
        } cases[] = {
            {"html", "网络连接失败"},  {"401", "服务器拒绝"}, {"407", "无法连接网络"},
            {"reset", "网络连接失败"}, {"none", ""},
        };
        for (const auto& c : cases) {
            sim.SetFault(c.fault);
            EXPECT_EQ(HttpGet(sim.Host(), "/rn=2&list=sh600000", Direct(), body), U(c.result)) << c.fault;
            EXPECT_EQ(body.empty(), *c.result != '\0') << c.fault;
        }
        // An answer that never comes ends at the caller's limit.
        sim.SetFault("hang");
        EXPECT_EQ(HttpGet(sim.Host(), "/rn=3&list=sh600000", Direct(), body, 500), U("网络连接失败"));
        sim.SetFault("none");
    }
    SetProxyAuthPrompt(previous);
}

} // namespace
