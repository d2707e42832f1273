#include "market/minute_thread.h"

#include "market/endpoints.h"
#include "market/worker_registry.h"

#include <string>

wxDEFINE_EVENT(EVT_MINUTE_DONE, wxThreadEvent);

namespace {

WorkerRegistry<MinuteThread>& Registry() {
    return WorkerRegistry<MinuteThread>::Instance();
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
    MinuteOutcome outcome;
    try {
        outcome = FetchMinuteLine(code_, network_);
    } catch (...) {
        outcome = MinuteOutcome();
        outcome.code = code_;
        outcome.error = wxString::FromUTF8("发生未知错误");
    }
    auto* event = new wxThreadEvent(EVT_MINUTE_DONE, 1);
    event->SetPayload(outcome);
    Registry().Finish(this, event);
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

void DetachMinuteOwner(wxEvtHandler* owner) {
    Registry().DetachOwner(owner);
}

void WaitForMinuteThreads() {
    Registry().WaitForAll();
}
