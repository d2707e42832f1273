#include "platform/nested_loops.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/weakref.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

int g_menus = 0;
std::vector<std::function<void()>> g_waiting;

// The dialogs whose modal loop runs. A hook that answers a dialog without showing it (the tests')
// leaves no Exit: such a dialog counts only while it exists.
class DialogHook : public wxModalDialogHook {
public:
    std::vector<wxWeakRef<wxDialog>> open;

    int Enter(wxDialog* dialog) override {
        open.emplace_back(dialog);
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override;
};

std::unique_ptr<DialogHook> g_hook;

int OpenDialogs() {
    if (!g_hook)
        return 0;
    auto& open = g_hook->open;
    open.erase(std::remove_if(open.begin(), open.end(), [](const wxWeakRef<wxDialog>& d) { return !d; }),
               open.end());
    return static_cast<int>(open.size());
}

void RunWaitingIfEnded() {
    if (NestedLoops::Active() || g_waiting.empty() || !wxTheApp)
        return;
    std::vector<std::function<void()>> waiting;
    waiting.swap(g_waiting);
    for (auto& then : waiting)
        wxTheApp->CallAfter(std::move(then));
}

void DialogHook::Exit(wxDialog* dialog) {
    const auto it = std::find_if(open.begin(), open.end(),
                                 [dialog](const wxWeakRef<wxDialog>& d) { return d.get() == dialog; });
    if (it != open.end())
        open.erase(it);
    RunWaitingIfEnded();
}

} // namespace

bool NestedLoops::Active() {
    return g_menus > 0 || OpenDialogs() > 0;
}

void NestedLoops::CancelAll() {
    // The system's dialogs first: ending one of them ends its toolkit dialog too.
    CancelSystemLoops();
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(w); dialog && dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
}

void NestedLoops::WhenEnded(std::function<void()> then) {
    g_waiting.push_back(std::move(then));
    RunWaitingIfEnded();
}

NestedLoopWatch::NestedLoopWatch() {
    if (!g_hook) {
        g_hook = std::make_unique<DialogHook>();
        g_hook->Register();
    }
}

NestedLoopWatch::~NestedLoopWatch() {
    if (g_hook) {
        g_hook->Unregister();
        g_hook.reset();
    }
    g_waiting.clear();
}

NestedMenuLoop::NestedMenuLoop() {
    ++g_menus;
}

NestedMenuLoop::~NestedMenuLoop() {
    --g_menus;
    RunWaitingIfEnded();
}
