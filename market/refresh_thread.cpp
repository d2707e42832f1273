#include "market/refresh_thread.h"

#include "market/quote_store.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

wxDEFINE_EVENT(EVT_QUOTES_REFRESHED, wxThreadEvent);

namespace {

// The lock the owners share with their threads, and the list of threads alive.
struct Link {
    std::mutex mutex;
    std::condition_variable ended;
    std::vector<RefreshThread*> threads;
};

Link& TheLink() {
    // Never destroyed: a thread may still be finishing while static objects go away.
    static Link* link = new Link;
    return *link;
}

} // namespace

RefreshThread::RefreshThread(wxEvtHandler* owner, RefreshThread** workerSlot, RefreshRequest request)
    : wxThread(wxTHREAD_DETACHED), owner_(owner), workerSlot_(workerSlot), request_(std::move(request)) {
    Link& link = TheLink();
    std::lock_guard<std::mutex> lock(link.mutex);
    link.threads.push_back(this);
    if (workerSlot_)
        *workerSlot_ = this;
}

RefreshThread::~RefreshThread() {
    // Runs on this thread after Entry, or on the owner's thread when the thread never ran; wx
    // counts a detached thread as being deleted before this, so its own clean-up at exit waits
    // for the rest of the destruction.
    Link& link = TheLink();
    std::lock_guard<std::mutex> lock(link.mutex);
    if (workerSlot_ && *workerSlot_ == this)
        *workerSlot_ = nullptr;
    link.threads.erase(std::find(link.threads.begin(), link.threads.end(), this));
    link.ended.notify_all();
}

wxThread::ExitCode RefreshThread::Entry() {
    auto* event = new wxThreadEvent(EVT_QUOTES_REFRESHED, 1);
    RefreshAnswer answer;
    try {
        answer = QuoteStore::Instance().Refresh(request_);
    } catch (...) {
        // A failed refresh still ends with its event; the store keeps what it had, and the empty
        // answer changes nothing.
        answer = RefreshAnswer();
    }
    event->SetPayload(answer);
    Link& link = TheLink();
    std::lock_guard<std::mutex> lock(link.mutex);
    if (owner_)
        wxQueueEvent(owner_, event);
    else
        delete event;
    if (workerSlot_ && *workerSlot_ == this)
        *workerSlot_ = nullptr;
    workerSlot_ = nullptr;
    return 0;
}

void DetachRefreshOwner(wxEvtHandler* owner) {
    Link& link = TheLink();
    std::lock_guard<std::mutex> lock(link.mutex);
    for (RefreshThread* thread : link.threads) {
        if (thread->owner_ == owner) {
            thread->owner_ = nullptr;
            thread->workerSlot_ = nullptr;
        }
    }
}

void WaitForRefreshThreads() {
    Link& link = TheLink();
    std::unique_lock<std::mutex> lock(link.mutex);
    link.ended.wait(lock, [&] { return link.threads.empty(); });
}

int RunningRefreshThreads() {
    Link& link = TheLink();
    std::lock_guard<std::mutex> lock(link.mutex);
    return static_cast<int>(link.threads.size());
}
