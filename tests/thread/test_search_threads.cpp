/*
 * Runs many overlapping searches against a local server; each round starts one for an asker that
 * stays and one for an asker destroyed straight away. Asker tallies answers, stocks found and
 * errors from each EVT_SEARCH_DONE payload. Its destructor detaches it, so searches still out must
 * not post to it.
 */
#include "market/quote_store.h"
#include "market/search_thread.h"
#include "store/settings.h"
#include "unit/local_http.h"
#include "unit/test_support.h"
#include "unit/wx_base_init.h"

#include <gtest/gtest.h>

#include <wx/app.h>

#include <chrono>
#include <memory>

namespace {

class Asker : public wxEvtHandler {
public:
    Asker() {
        Bind(EVT_SEARCH_DONE, [this](wxThreadEvent& e) {
            const SearchOutcome outcome = e.GetPayload<SearchOutcome>();
            ++answers;
            found += outcome.stocks.size();
            if (!outcome.error.empty())
                ++errors;
        });
    }
    ~Asker() override { DetachSearchOwner(this); }
    static void Drain() { wxAppConsole::GetInstance()->ProcessPendingEvents(); }
    int answers = 0;
    int errors = 0;
    size_t found = 0;
};

// Searches overlap with each other and with their askers going away: every asker that stays gets
// every answer, none reaches an asker that is gone, and the store's last error stays whole.
TEST(SearchThreads, OverlappingSearchesAndAskersGoingAway) {
    EnsureWxBase();
    TempHome home;
    ScopedEnv env;
    env.ClearProxies();
    // Every query gets the same two stocks, so the 60 kept answers should total 120 found.
    LocalHttpServer server([](const LocalRequest&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return HttpResponse(
            200, "var suggestvalue=\"pfyh,11,600000,sh600000,PFYH;zsyh,11,600036,sh600036,ZSYH\";");
    });
    env.Set("TICKORA_SUGGEST_HOST", server.HostPort());
    Settings::Install(std::make_unique<Settings>(home.File("Tickora.ini")));

    const int rounds = 60;
    Asker kept;
    for (int i = 0; i < rounds; ++i) {
        auto gone = std::make_unique<Asker>();
        ASSERT_TRUE(StartSearch(&kept, i, "pf", HttpNetworkOptions()));
        ASSERT_TRUE(StartSearch(gone.get(), i, "zs", HttpNetworkOptions()));
        // Sleeping every third round varies whether the search of the asker being dropped is still
        // out when it goes.
        if (i % 3 == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        gone.reset(); // with its search still out, most of the time
        // Read while threads may be setting it, so that a torn error string would show.
        QuoteStore::Instance().GetLastError();
        Asker::Drain();
    }
    // Wait for every search, then handle their last queued events before counting.
    WaitForSearchThreads();
    Asker::Drain();
    EXPECT_EQ(kept.answers, rounds);
    EXPECT_EQ(kept.errors, 0);
    EXPECT_EQ(kept.found, static_cast<size_t>(2 * rounds));
    EXPECT_EQ(RunningSearchThreads(), 0);
    EXPECT_EQ(QuoteStore::Instance().GetLastError(), "");
    QuoteStore::Destroy();
    Settings::Destroy();
}

} // namespace
