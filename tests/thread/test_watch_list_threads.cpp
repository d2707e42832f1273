#include "app/settings.h"
#include "unit/test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// The GUI thread edits the list while a fetch reads it and rewrites it with the codes answered;
// every list seen must be whole and the GUI's edits must never be undone by a stale rewrite.
TEST(WatchListThreads, EditsAndFetchRewritesInterleave) {
    TempHome home;
    Settings settings(home.File("Tickora.ini"));
    settings.SetWatchList("sh600000,sz000001,sh600036");
    std::atomic<bool> stop{false};
    std::thread fetcher([&] {
        while (!stop) {
            WatchListSnapshot snap = settings.GetWatchListSnapshot();
            EXPECT_FALSE(snap.text.empty());
            EXPECT_FALSE(snap.text.EndsWith(","));
            settings.SetWatchListIfUnchanged(snap.text, snap.version);
        }
    });
    for (int i = 0; i < 300; ++i) {
        settings.AddStocks({"sz300750"});
        settings.MoveStock(0, 1);
        settings.RemoveStock("sz300750");
    }
    stop = true;
    fetcher.join();
    EXPECT_EQ(settings.GetWatchList().Find("sz300750"), wxNOT_FOUND);
}
