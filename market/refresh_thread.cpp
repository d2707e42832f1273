#include "market/refresh_thread.h"

#include "market/quote_store.h"
#include "market/worker_registry.h"

wxDEFINE_EVENT(EVT_QUOTES_REFRESHED, wxThreadEvent);

namespace {

WorkerRegistry<RefreshThread>& Registry() {
    return WorkerRegistry<RefreshThread>::Instance();
}

} // namespace

RefreshThread::RefreshThread(wxEvtHandler* owner, RefreshThread** workerSlot, RefreshRequest request)
    : wxThread(wxTHREAD_DETACHED), request_(std::move(request)) {
    Registry().Add(this, owner, workerSlot);
}

RefreshThread::~RefreshThread() {
    // Runs on this thread after Entry, or on the owner's thread when the thread never ran; wx
    // counts a detached thread as being deleted before this, so its own clean-up at exit waits
    // for the rest of the destruction.
    Registry().Remove(this);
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
    Registry().Finish(this, event);
    return 0;
}

void DetachRefreshOwner(wxEvtHandler* owner) {
    Registry().DetachOwner(owner);
}

void WaitForRefreshThreads() {
    Registry().WaitForAll();
}

int RunningRefreshThreads() {
    return Registry().Count();
}
