#pragma once

#include "market/refresh_request.h"

#include <wx/event.h>
#include <wx/thread.h>

// Posted (id 1) to the owner when a refresh thread has filled QuoteStore, once per thread whether
// the fetch succeeded or not; GetLastError tells which. GetPayload<RefreshAnswer>() holds what
// the refresh got (an empty answer when the refresh itself failed), for the steps that belong to
// the owner's thread, such as letting the watch list follow the codes answered.
wxDECLARE_EVENT(EVT_QUOTES_REFRESHED, wxThreadEvent);

// One refresh: runs QuoteStore::Refresh with the request it was given on its own detached thread
// (it deletes itself when it ends) and posts EVT_QUOTES_REFRESHED to its owner. It reads no
// settings: the owner builds the request.
//
// The owner keeps a `RefreshThread* worker` slot for the thread it started last and passes its
// address here. The slot is only ever written under the lock of the refresh threads' registry
// (WorkerRegistry): construction stores the new thread in it, and a thread that ends (or is
// deleted without having run, after a failed Create/Run) clears it if it still names that thread.
// The owner calls DetachRefreshOwner when it is destroyed, and must not assign the slot itself.
class RefreshThread : public wxThread {
public:
    RefreshThread(wxEvtHandler* owner, RefreshThread** workerSlot, RefreshRequest request);
    ~RefreshThread() override;

protected:
    ExitCode Entry() override;

private:
    const RefreshRequest request_;
};

// The owner is going away: no thread it started will post to it or touch its worker slot. Every
// thread still running for it is detached, not only the last one it started.
void DetachRefreshOwner(wxEvtHandler* owner);

// Blocks until every RefreshThread has ended (including those still waiting for the network).
// Called at exit before QuoteStore is destroyed.
void WaitForRefreshThreads();

// How many RefreshThread objects exist right now.
int RunningRefreshThreads();
