#include "base/gbk_decode.h"
#include "market/quote_store.h"
#include "market/refresh_thread.h"
#include "store/settings.h"
#include "ui/logic/market_settings.h"
#include "unit/gbk_fixture.h"
#include "unit/local_http.h"
#include "unit/test_support.h"
#include "unit/wx_base_init.h"

#include <gtest/gtest.h>

#include <wx/app.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>

namespace {

std::set<wxString> CodeSet(const wxString& list) {
    std::set<wxString> codes;
    for (const wxString& code : SplitPieces(list, ','))
        codes.insert(code);
    return codes;
}

// Answers for every requested code, in reverse order, so that each whole answer would rewrite
// the watch list. The name is encoded once beforehand: no converter is opened on the server's
// threads.
std::string ReversedAnswer(const std::string& target, const std::string& gbkName) {
    const size_t at = target.find("list=");
    std::vector<std::string> codes;
    if (at != std::string::npos) {
        for (const wxString& code : SplitPieces(wxString(target.substr(at + 5)), ','))
            codes.push_back(code.ToStdString());
    }
    std::reverse(codes.begin(), codes.end());
    std::string answer;
    for (const std::string& code : codes)
        answer += SinaStatementUtf8(code, gbkName);
    return answer;
}

class Owner : public wxEvtHandler {
public:
    Owner() {
        Bind(EVT_QUOTES_REFRESHED, [this](wxThreadEvent& e) {
            ++events;
            // What the main window does with the event: let the watch list follow the answer,
            // then copy the store.
            if (FollowAnsweredCodes(Settings::Instance(), e.GetPayload<RefreshAnswer>()))
                ++follows;
            quotesSeen += QuoteStore::Instance().GetQuotes().size();
            QuoteStore::Instance().GetLastError();
        });
    }
    ~Owner() override { DetachRefreshOwner(this); }
    // Handles the queued events as the main loop would (the handler's own ProcessPendingEvents
    // must not be called without a pending event).
    static void Drain() { wxAppConsole::GetInstance()->ProcessPendingEvents(); }
    int events = 0;
    int follows = 0; // answers the watch list followed
    size_t quotesSeen = 0;
    RefreshThread* worker = nullptr;
};

// Refresh threads overlap with each other and with the GUI's list edits; every rewrite of the
// list after a fetch must leave the GUI's edits in place.
TEST(RefreshThreads, OverlappingRefreshesAndListEdits) {
    EnsureWxBase();
    TempHome home;
    ScopedEnv env;
    env.ClearProxies();
    // glibc loads and unloads its converters under locks ThreadSanitizer does not see: convert
    // here once (the decoder builds its table now) so that no thread does it again.
    const std::string gbkName = Gbk("股票");
    (void)DecodeGbk(gbkName.data(), gbkName.size());
    LocalHttpServer server([&gbkName](const LocalRequest& r) {
        // A little latency so that refreshes overlap.
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        return HttpResponse(200, ReversedAnswer(r.target, gbkName));
    });
    env.Set("TICKORA_SINA_HOST", server.HostPort());
    Settings::Install(std::make_unique<Settings>(home.File("Tickora.ini")));
    Settings& settings = Settings::Instance();
    settings.SetWatchList("sh600000,sz000001,sh600036");
    std::set<wxString> expected = CodeSet(settings.GetWatchList());

    const int rounds = 120;
    {
        Owner owner;
        for (int i = 0; i < rounds; ++i) {
            auto* thread = new RefreshThread(&owner, &owner.worker, MakeRefreshRequest(settings));
            ASSERT_EQ(thread->Run(), wxTHREAD_NO_ERROR);
            const wxString added = wxString::Format("sz%06d", 300000 + i);
            settings.AddStocks({added});
            expected.insert(added);
            settings.MoveStock(0, 1);
            if (i % 2 == 1) {
                const wxString removed = wxString::Format("sz%06d", 300000 + i - 1);
                settings.RemoveStock(removed);
                expected.erase(removed);
            }
            settings.MoveStock(1, 9999);
            owner.Drain();
            EXPECT_EQ(CodeSet(settings.GetWatchList()), expected) << "round " << i;
        }
        WaitForRefreshThreads();
        owner.Drain();
        EXPECT_EQ(owner.events, rounds);
        EXPECT_EQ(owner.worker, nullptr);
        EXPECT_EQ(CodeSet(settings.GetWatchList()), expected);

        // With no edit while it is out, a refresh's whole answer is followed: the list takes the
        // answer's (reversed) order.
        std::vector<wxString> codes = SplitPieces(settings.GetWatchList(), ',');
        std::reverse(codes.begin(), codes.end());
        wxString reversed;
        for (const wxString& code : codes)
            reversed += (reversed.empty() ? "" : ",") + code;
        const int followsBefore = owner.follows;
        auto* thread = new RefreshThread(&owner, &owner.worker, MakeRefreshRequest(settings));
        ASSERT_EQ(thread->Run(), wxTHREAD_NO_ERROR);
        WaitForRefreshThreads();
        owner.Drain();
        EXPECT_EQ(owner.follows, followsBefore + 1);
        EXPECT_EQ(settings.GetWatchList(), reversed);
    }
    EXPECT_EQ(CodeSet(settings.GetWatchList()), expected);
    EXPECT_EQ(server.Requests().size(), static_cast<size_t>(rounds + 1));
    QuoteStore::Destroy();
    Settings::Destroy();
}

// The main window closes while a refresh waits for its answer, and a new start takes the settings
// file over. When the answer comes after all (with the codes in another order, which would make
// the watch list follow them), its quotes are still published, but nothing reaches the file.
TEST(RefreshThreads, ARefreshEndingAfterWritingStoppedWritesNothing) {
    EnsureWxBase();
    TempHome home;
    ScopedEnv env;
    env.ClearProxies();
    const std::string gbkName = Gbk("股票");
    (void)DecodeGbk(gbkName.data(), gbkName.size());
    std::mutex mutex;
    std::condition_variable changed;
    bool arrived = false, released = false;
    LocalHttpServer server([&](const LocalRequest& r) -> std::optional<std::string> {
        std::unique_lock<std::mutex> lock(mutex);
        arrived = true;
        changed.notify_all();
        changed.wait(lock, [&] { return released; });
        return HttpResponse(200, ReversedAnswer(r.target, gbkName));
    });
    env.Set("TICKORA_SINA_HOST", server.HostPort());
    Settings::Install(std::make_unique<Settings>(home.File("Tickora.ini")));
    Settings& settings = Settings::Instance();
    settings.SetWatchList("sh600000,sz000001");
    {
        Owner owner;
        auto* thread = new RefreshThread(&owner, &owner.worker, MakeRefreshRequest(settings));
        ASSERT_EQ(thread->Run(), wxTHREAD_NO_ERROR);
        {
            std::unique_lock<std::mutex> lock(mutex);
            ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(20), [&] { return arrived; }));
        }
        settings.StopWriting();
        home.Write("Tickora.ini", "[Stock]\nCode=sh601318\n");
        {
            std::lock_guard<std::mutex> lock(mutex);
            released = true;
        }
        changed.notify_all();
        WaitForRefreshThreads();
        owner.Drain();
        EXPECT_EQ(owner.events, 1);
        EXPECT_EQ(owner.follows, 0);
    }
    EXPECT_EQ(QuoteStore::Instance().GetLastError(), "");
    EXPECT_EQ(QuoteStore::Instance().GetQuotes().size(), 2u);
    EXPECT_EQ(home.Read("Tickora.ini"), "[Stock]\nCode=sh601318\n");
    EXPECT_EQ(settings.GetWatchList(), "sh600000,sz000001");
    QuoteStore::Destroy();
    Settings::Destroy();
}

} // namespace
