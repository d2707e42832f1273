#include "market/minute_thread.h"

#include "market/endpoints.h"
#include "market/worker_registry.h"

#include <string>

wxDEFINE_EVENT(EVT_MINUTE_DONE, wxThreadEvent);

namespace {

WorkerRegistry<MinuteThread>& Registry() {
    return WorkerRegistry<MinuteThread>::Instance();
}

WorkerRegistry<MinuteBatchThread>& BatchRegistry() {
    return WorkerRegistry<MinuteBatchThread>::Instance();
}

// The fetch's outcome; nothing a fetch throws leaves the thread.
MinuteOutcome GuardedFetch(const wxString& code, const HttpNetworkOptions& network) {
    try {
        return FetchMinuteLine(code, network);
    } catch (...) {
        MinuteOutcome outcome;
        outcome.code = code;
        outcome.error = wxString::FromUTF8("发生未知错误");
        return outcome;
    }
}

wxThreadEvent* DoneEvent(const MinuteOutcome& outcome, int toCome) {
    auto* event = new wxThreadEvent(EVT_MINUTE_DONE, 1);
    event->SetPayload(outcome);
    event->SetInt(toCome);
    return event;
}

} // namespace

MinuteOutcome FetchMinuteLine(const wxString& code, const HttpNetworkOptions& network) {
    MinuteOutcome outcome;
    outcome.code = code;
    const wxString path = MinuteQueryPath(code);
    if (path.empty()) {
        outcome.error = wxString::FromUTF8("无效的股票代码");
        return outcome;
    }
    std::string bytes;
    outcome.error = HttpGetBytes(MinuteHost(), path, network, bytes, 0,
                                 MinuteHostSecure() ? HttpScheme::Https : HttpScheme::Http);
    if (!outcome.error.empty())
        return outcome;
    outcome.answer = ParseMinuteAnswer(bytes, std::string(code.ToStdString()));
    if (outcome.answer.status == MinuteStatus::Broken)
        outcome.error = wxString::FromUTF8("分时数据无效");
    return outcome;
}

MinuteThread::MinuteThread(wxEvtHandler* owner, const wxString& code, const HttpNetworkOptions& network)
    : wxThread(wxTHREAD_DETACHED), code_(code.wc_str()), network_(network) {
    Registry().Add(this, owner);
}

MinuteThread::~MinuteThread() {
    Registry().Remove(this);
}

wxThread::ExitCode MinuteThread::Entry() {
    Registry().Finish(this, DoneEvent(GuardedFetch(code_, network_), 0));
    return 0;
}

MinuteBatchThread::MinuteBatchThread(wxEvtHandler* owner, const std::vector<wxString>& codes,
                                     const HttpNetworkOptions& network)
    : wxThread(wxTHREAD_DETACHED), network_(network) {
    // Copies of their own: wxString shares its buffer and its count is not thread-safe.
    for (const wxString& code : codes)
        codes_.emplace_back(code.wc_str());
    BatchRegistry().Add(this, owner);
}

MinuteBatchThread::~MinuteBatchThread() {
    BatchRegistry().Remove(this);
}

wxThread::ExitCode MinuteBatchThread::Entry() {
    for (size_t i = 0; i < codes_.size(); ++i) {
        const int toCome = static_cast<int>(codes_.size() - i - 1);
        wxThreadEvent* event = DoneEvent(GuardedFetch(codes_[i], network_), toCome);
        if (toCome == 0)
            BatchRegistry().Finish(this, event);
        else if (!BatchRegistry().Post(this, event))
            break; // nobody listens any more
    }
    return 0;
}

bool StartMinuteFetch(wxEvtHandler* owner, const wxString& code, const HttpNetworkOptions& network) {
    auto* thread = new MinuteThread(owner, code, network);
    if (thread->Create() != wxTHREAD_NO_ERROR || thread->Run() != wxTHREAD_NO_ERROR) {
        delete thread;
        return false;
    }
    return true;
}

bool StartMinuteFetches(wxEvtHandler* owner, const std::vector<wxString>& codes,
                        const HttpNetworkOptions& network) {
    auto* thread = new MinuteBatchThread(owner, codes, network);
    if (codes.empty() || thread->Create() != wxTHREAD_NO_ERROR || thread->Run() != wxTHREAD_NO_ERROR) {
        delete thread;
        return false;
    }
    return true;
}

void DetachMinuteOwner(wxEvtHandler* owner) {
    Registry().DetachOwner(owner);
    BatchRegistry().DetachOwner(owner);
}

void WaitForMinuteThreads() {
    Registry().WaitForAll();
    BatchRegistry().WaitForAll();
}
