#pragma once

#include "market/http_get.h"
#include "market/minute_parser.h"

#include <wx/event.h>
#include <wx/string.h>
#include <wx/thread.h>

#include <vector>

// One stock's minute line as a fetch left it.
struct MinuteOutcome {
    wxString code;       // the stock asked for
    MinuteAnswer answer; // Broken unless the service answered
    wxString error;      // "" on success; otherwise HttpGet's text or a broken answer's
};

// Fetches code's minute line from the minute host (HTTPS, or plain HTTP to an overriding host)
// through the given network options. Blocks: call it off the GUI thread. A code that is not a
// stock code is never sent.
MinuteOutcome FetchMinuteLine(const wxString& code, const HttpNetworkOptions& network);

// Posted to the owner when a fetch has ended; GetPayload<MinuteOutcome>() holds the outcome.
wxDECLARE_EVENT(EVT_MINUTE_DONE, wxThreadEvent);

// One minute-line fetch on its own detached thread, so that the window asking never waits for the
// network. The owner calls DetachMinuteOwner before it goes away; from then on no thread posts to
// it (WorkerRegistry).
class MinuteThread : public wxThread {
public:
    MinuteThread(wxEvtHandler* owner, const wxString& code, const HttpNetworkOptions& network);
    ~MinuteThread() override;

protected:
    ExitCode Entry() override;

private:
    wxString code_;
    HttpNetworkOptions network_;
};

// Several stocks' minute lines, one after the other on one detached thread (the list's
// sparklines): one EVT_MINUTE_DONE per stock, whose GetInt() is the number of fetches still to
// come (0 on the last). It stops early once its owner has gone.
class MinuteBatchThread : public wxThread {
public:
    MinuteBatchThread(wxEvtHandler* owner, const std::vector<wxString>& codes,
                      const HttpNetworkOptions& network);
    ~MinuteBatchThread() override;

protected:
    ExitCode Entry() override;

private:
    std::vector<wxString> codes_;
    HttpNetworkOptions network_;
};

// Creates and runs a minute thread; false (and nothing runs) when the thread cannot start.
bool StartMinuteFetch(wxEvtHandler* owner, const wxString& code, const HttpNetworkOptions& network);

// Creates and runs a batch thread for codes (not empty); false (and nothing runs) when the
// thread cannot start.
bool StartMinuteFetches(wxEvtHandler* owner, const std::vector<wxString>& codes,
                        const HttpNetworkOptions& network);

// The owner is going away: none of its fetches will post to it.
void DetachMinuteOwner(wxEvtHandler* owner);

// Blocks until every minute thread has ended. Called at exit.
void WaitForMinuteThreads();
