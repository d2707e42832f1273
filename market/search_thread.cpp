#include "market/search_thread.h"

#include "market/quote_store.h"
#include "market/worker_registry.h"

wxDEFINE_EVENT(EVT_SEARCH_DONE, wxThreadEvent);

namespace {

WorkerRegistry<SearchThread>& Registry() {
    return WorkerRegistry<SearchThread>::Instance();
}

} // namespace

SearchThread::SearchThread(wxEvtHandler* owner, int serial, const wxString& key,
                           const HttpNetworkOptions& network)
    : wxThread(wxTHREAD_DETACHED), serial_(serial), key_(key.wc_str()), network_(network) {
    Registry().Add(this, owner);
}

SearchThread::~SearchThread() {
    Registry().Remove(this);
}

wxThread::ExitCode SearchThread::Entry() {
    SearchOutcome outcome;
    outcome.serial = serial_;
    try {
        outcome.stocks = QuoteStore::Instance().Search(key_, network_, &outcome.error);
    } catch (...) {
        outcome.stocks.clear();
        outcome.unexpected = true;
    }
    auto* event = new wxThreadEvent(EVT_SEARCH_DONE, 1);
    event->SetPayload(outcome);
    Registry().Finish(this, event);
    return 0;
}

bool StartSearch(wxEvtHandler* owner, int serial, const wxString& key, const HttpNetworkOptions& network) {
    auto* thread = new SearchThread(owner, serial, key, network);
    if (thread->Create() != wxTHREAD_NO_ERROR || thread->Run() != wxTHREAD_NO_ERROR) {
        delete thread;
        return false;
    }
    return true;
}

void DetachSearchOwner(wxEvtHandler* owner) {
    Registry().DetachOwner(owner);
}

void WaitForSearchThreads() {
    Registry().WaitForAll();
}

int RunningSearchThreads() {
    return Registry().Count();
}
