#include "platform/window_manager.h"

#include <wx/toplevel.h>
#include <wx/utils.h>

#include <windows.h>

bool HasWindowManager() {
    return false;
}

bool IsWindowOnScreen(wxTopLevelWindow* window) {
    return window->IsShownOnScreen();
}

void BringToFront(wxTopLevelWindow* window, const std::string&) {
    window->Show(true);
    if (window->IsIconized())
        window->Iconize(false);
    // Allowed because the process that asked passed its foreground right on to this one.
    ::SetForegroundWindow(window->GetHWND());
}

void SetWorkspaceHints(wxTopLevelWindow*, bool) {}

wxPoint PointerAtCurrentEvent() {
    // Where the pointer was when the message being handled was posted.
    const DWORD at = ::GetMessagePos();
    return wxPoint(static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at)));
}

struct WindowMapWatch::Watch {
    wxTopLevelWindow* window = nullptr;
    std::function<void()> onMapped;

    void OnShow(wxShowEvent& event) {
        event.Skip();
        if (event.IsShown())
            onMapped();
    }
};

WindowMapWatch::WindowMapWatch(wxTopLevelWindow* window, std::function<void()> onMapped)
    : watch_(std::make_unique<Watch>()) {
    watch_->window = window;
    watch_->onMapped = std::move(onMapped);
    window->Bind(wxEVT_SHOW, &Watch::OnShow, watch_.get());
}

WindowMapWatch::~WindowMapWatch() {
    watch_->window->Unbind(wxEVT_SHOW, &Watch::OnShow, watch_.get());
}
