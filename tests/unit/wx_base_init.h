#pragma once

#include <wx/init.h>
#include <wx/strconv.h>
#include <wx/thread.h>

#include <cstdlib>

namespace wx_base_init_detail {

class NoOpThread : public wxThread {
public:
    NoOpThread() : wxThread(wxTHREAD_JOINABLE) {}
    ExitCode Entry() override { return nullptr; }
};

// Starts a thread that does nothing and joins it.
inline void RunNoOpThread() {
    NoOpThread thread;
    if (thread.Run() == wxTHREAD_NO_ERROR)
        thread.Wait();
}

} // namespace wx_base_init_detail

// wxBase initialised once for the whole test program (threads and queued events need it).
//
// wx makes some shared objects on first use: the UTF-8 converter without a lock, and the lock of
// its per-thread records as a function-local static inside the library, whose guard
// ThreadSanitizer cannot see. In the program the GUI thread gets there first; here a joined
// thread does, before any other starts. At exit, another joined thread takes that lock after
// every finished thread has, so that its destruction is ordered after their last use.
inline void EnsureWxBase() {
    static wxInitializer* initializer = [] {
        auto* init = new wxInitializer;
        (void)wxConvUTF8.GetMBNulLen();
        wx_base_init_detail::RunNoOpThread();
        std::atexit(wx_base_init_detail::RunNoOpThread);
        return init;
    }();
    (void)initializer;
}
