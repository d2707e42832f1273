#include "gbk_fixture.h"
#include "local_http.h"
#include "market/quote_store.h"
#include "market/refresh_thread.h"
#include "test_support.h"
#include "wx_base_init.h"

#include <gtest/gtest.h>

#include <wx/app.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

namespace {

// Counts the completion events it receives.
class Owner : public wxEvtHandler {
public:
    Owner() {
        Bind(EVT_QUOTES_REFRESHED, [this](wxThreadEvent& e) {
            ++events;
            lastId = e.GetId();
            errorSeen = QuoteStore::Instance().GetLastError();
            answer = e.GetPayload<RefreshAnswer>();
        });
    }
    ~Owner() override { DetachRefreshOwner(this); }
    // Handles the queued events as the main loop would (the handler's own ProcessPendingEvents
    // must not be called without a pending event).
    static void Drain() { wxAppConsole::GetInstance()->ProcessPendingEvents(); }
    int events = 0;
    int lastId = 0;
    wxString errorSeen;
    RefreshAnswer answer; // the last event's
    RefreshThread* worker = nullptr;
};

// A server that holds every answer until Release.
class HeldServer {
public:
    HeldServer()
        : released_(gate_.get_future().share()), server_([this](const LocalRequest&) {
              ++arrived;
              released_.wait();
              return HttpResponse(200, Gbk(SinaStatementUtf8("sh000001", "上证指数")));
          }) {}
    ~HeldServer() { Release(); }
    void Release() {
        if (!done_.exchange(true))
            gate_.set_value();
    }
    // Waits (bounded) until n requests have reached the server.
    bool WaitForRequests(int n) {
        for (int i = 0; i < 5000 && arrived < n; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return arrived >= n;
    }
    std::string HostPort() const { return server_.HostPort(); }
    std::atomic<int> arrived{0};

private:
    std::promise<void> gate_;
    std::shared_future<void> released_;
    std::atomic<bool> done_{false};
    LocalHttpServer server_;
};

class RefreshThreadTest : public ::testing::Test {
protected:
    RefreshThreadTest() {
        EnsureWxBase();
        env.ClearProxies();
        QuoteStore::Destroy();
    }
    ~RefreshThreadTest() override {
        WaitForRefreshThreads();
        QuoteStore::Destroy();
    }
    // Two codes from Sina, falling back to the other sources (which answer nowhere here).
    static RefreshRequest Request() {
        RefreshRequest request;
        request.source = QuoteSourceSina;
        request.fallbacks = FallbackSources(QuoteSourceSina);
        request.watchList = "sh000001,sz399001";
        request.watchListVersion = 3;
        return request;
    }
    static void Start(Owner& owner) {
        auto* thread = new RefreshThread(&owner, &owner.worker, Request());
        ASSERT_EQ(thread->Run(), wxTHREAD_NO_ERROR);
    }

    ScopedEnv env;
};

TEST_F(RefreshThreadTest, OneEventPerFetchOnSuccessAndFailure) {
    LocalHttpServer good(200, Gbk(SinaStatementUtf8("sh000001", "上证指数")));
    RefusingPort refusing;
    const struct {
        std::string host;
        const char* error;
    } cases[] = {{good.HostPort(), ""}, {refusing.HostPort(), "网络连接失败"}};
    for (const auto& t : cases) {
        env.Set("TICKORA_SINA_HOST", t.host);
        Owner owner;
        Start(owner);
        WaitForRefreshThreads();
        EXPECT_EQ(owner.worker, nullptr);
        owner.Drain();
        EXPECT_EQ(owner.events, 1);
        EXPECT_EQ(owner.lastId, 1);
        EXPECT_EQ(owner.errorSeen, wxString::FromUTF8(t.error));
        // The event carries the refresh's answer for the owner's own steps.
        EXPECT_EQ(owner.answer.error, wxString::FromUTF8(t.error));
        EXPECT_EQ(owner.answer.quotes.size(), owner.errorSeen.empty() ? 1u : 0u);
        EXPECT_EQ(owner.answer.seenCodes, owner.errorSeen.empty() ? "sh000001" : "");
        EXPECT_EQ(owner.answer.watchListVersion, 3u);
    }
}

TEST_F(RefreshThreadTest, OverlappingThreadsEachPostAndTheSlotNamesTheLastStarted) {
    HeldServer server;
    env.Set("TICKORA_SINA_HOST", server.HostPort());
    Owner owner;
    Start(owner);
    RefreshThread* first = owner.worker;
    Start(owner);
    EXPECT_NE(owner.worker, first);
    ASSERT_TRUE(server.WaitForRequests(2));
    EXPECT_EQ(RunningRefreshThreads(), 2);
    server.Release();
    WaitForRefreshThreads();
    EXPECT_EQ(owner.worker, nullptr);
    owner.Drain();
    EXPECT_EQ(owner.events, 2);
}

TEST_F(RefreshThreadTest, OwnerGoneMidFetchGetsNoEvent) {
    HeldServer server;
    env.Set("TICKORA_SINA_HOST", server.HostPort());
    auto owner = std::make_unique<Owner>();
    // Two threads: the window forgets all of them when it goes, not only the last.
    Start(*owner);
    Start(*owner);
    ASSERT_TRUE(server.WaitForRequests(2));
    owner.reset(); // detaches in its destructor; a post or a slot write now would touch freed memory
    server.Release();
    WaitForRefreshThreads();
    EXPECT_EQ(RunningRefreshThreads(), 0);
    EXPECT_EQ(QuoteStore::Instance().GetQuotes().size(), 1u);
}

TEST_F(RefreshThreadTest, WaitForRefreshThreadsWaitsForAFetchInProgress) {
    HeldServer server;
    env.Set("TICKORA_SINA_HOST", server.HostPort());
    Owner owner;
    Start(owner);
    ASSERT_TRUE(server.WaitForRequests(1));
    std::atomic<bool> waited{false};
    std::thread waiter([&] {
        WaitForRefreshThreads();
        waited = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(waited); // the fetch is still held by the server
    server.Release();
    waiter.join();
    EXPECT_TRUE(waited);
    EXPECT_EQ(RunningRefreshThreads(), 0);
    owner.Drain();
    EXPECT_EQ(owner.events, 1);
}

TEST_F(RefreshThreadTest, AThreadDeletedWithoutRunningLeavesNothingBehind) {
    Owner owner;
    auto* thread = new RefreshThread(&owner, &owner.worker, Request());
    EXPECT_EQ(owner.worker, thread);
    EXPECT_EQ(RunningRefreshThreads(), 1);
    delete thread; // what the window does when Create or Run fails
    EXPECT_EQ(owner.worker, nullptr);
    EXPECT_EQ(RunningRefreshThreads(), 0);
    WaitForRefreshThreads();
}

} // namespace
