#include "store/settings.h"
#include "unit/test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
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
            // Answer in another order, as a service may: the first code goes last.
            const wxString rotated = snap.text.AfterFirst(',') + "," + snap.text.BeforeFirst(',');
            std::this_thread::sleep_for(std::chrono::microseconds(300)); // the request is out
            settings.SetWatchListIfUnchanged(rotated, snap.version);
        }
    });
    int undone = 0;
    for (int i = 0; i < 200; ++i) {
        settings.AddStocks({"sz300750"});
        settings.MoveStock(0, 1);
        settings.RemoveStock("sz300750");
        // Any rewrite from now on was built from a list without the code.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (settings.GetWatchList().Find("sz300750") != wxNOT_FOUND)
            ++undone;
    }
    EXPECT_EQ(undone, 0);
    stop = true;
    fetcher.join();
    // A stale rewrite would have brought the removed code back or lost one of the others.
    const wxString list = settings.GetWatchList();
    EXPECT_EQ(list.Find("sz300750"), wxNOT_FOUND) << list;
    for (const char* code : {"sh600000", "sz000001", "sh600036"})
        EXPECT_NE(list.Find(code), wxNOT_FOUND) << list;
}
