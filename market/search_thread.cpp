#include "market/search_thread.h"

#include "market/quote_store.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

wxDEFINE_EVENT(EVT_SEARCH_DONE, wxThreadEvent);

namespace {

struct Link {
    std::mutex mutex;
    std::condition_variable ended;
    std::vector<SearchThread*> threads;
};

Link& TheLink() {
    // Never destroyed: a thread may still be finishing while static objects go away.
    static Link* link = new Link;
    return *link;
}

HttpNetworkOptions (*networkReader)() = nullptr;

} // namespace

SearchThread::SearchThread(wxEvtHandler* owner, int serial, const wxString& key,
                           const HttpNetworkOptions& network)
    : wxThread(wxTHREAD_DETACHED), owner_(owner), serial_(serial), key_(key.wc_str()), network_(network) {
    Link& link = TheLink();
    std::lock_guard<std::mutex> lock(link.mutex);
    link.threads.push_back(this);
}

SearchThread::~SearchThread() {
    Link& link = TheLink();
    std::lock_guard<std::mutex> lock(link.mutex);
    link.threads.erase(std::find(link.threads.begin(), link.threads.end(), this));
    link.ended.notify_all();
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
    Link& link = TheLink();
    std::lock_guard<std::mutex> lock(link.mutex);
    if (owner_)
        wxQueueEvent(owner_, event);
    else
        delete event;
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

bool StartSearch(wxEvtHandler* owner, int serial, const wxString& key) {
    return StartSearch(owner, serial, key, networkReader ? networkReader() : HttpNetworkOptions());
}

void SetSearchNetworkReader(HttpNetworkOptions (*reader)()) {
    networkReader = reader;
}

void DetachSearchOwner(wxEvtHandler* owner) {
    Link& link = TheLink();
    std::lock_guard<std::mutex> lock(link.mutex);
    for (SearchThread* thread : link.threads)
        if (thread->owner_ == owner)
            thread->owner_ = nullptr;
}

void WaitForSearchThreads() {
    Link& link = TheLink();
    std::unique_lock<std::mutex> lock(link.mutex);
    link.ended.wait(lock, [&] { return link.threads.empty(); });
}

int RunningSearchThreads() {
    Link& link = TheLink();
    std::lock_guard<std::mutex> lock(link.mutex);
    return static_cast<int>(link.threads.size());
}
