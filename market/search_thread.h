#pragma once

#include "market/http_get.h"
#include "market/stock_quote.h"

#include <wx/event.h>
#include <wx/thread.h>

#include <vector>

// What one stock search found, handed back to the window that asked.
struct SearchOutcome {
    int serial = 0;                 // the asker's number for this search
    std::vector<StockQuote> stocks; // code and name only, in the service's order
    wxString error;                 // the fetch's error text, "" on success
    bool unexpected = false;        // the search itself failed (an exception), not the request
};

// Posted to the owner when a search has ended; GetPayload<SearchOutcome>() holds the outcome.
wxDECLARE_EVENT(EVT_SEARCH_DONE, wxThreadEvent);

// One stock search (QuoteStore::Search) on its own detached thread, so that the asking window
// stays responsive while the suggestion service answers. The owner calls DetachSearchOwner
// before it goes away; from then on no thread posts to it (WorkerRegistry).
class SearchThread : public wxThread {
public:
    SearchThread(wxEvtHandler* owner, int serial, const wxString& key, const HttpNetworkOptions& network);
    ~SearchThread() override;

protected:
    ExitCode Entry() override;

private:
    int serial_;
    wxString key_;
    HttpNetworkOptions network_;
};

// Creates and runs a search thread that asks through the given network options; false (and
// nothing runs) when the thread cannot start.
bool StartSearch(wxEvtHandler* owner, int serial, const wxString& key, const HttpNetworkOptions& network);

// The owner is going away: none of its searches will post to it.
void DetachSearchOwner(wxEvtHandler* owner);

// Blocks until every search thread has ended. Called at exit before Settings and QuoteStore go.
void WaitForSearchThreads();

// How many search threads exist right now.
int RunningSearchThreads();
