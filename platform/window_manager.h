#pragma once

#include <wx/gdicmn.h>

#include <functional>
#include <memory>
#include <string>

class wxTopLevelWindow;

// What the windowing system does to top-level windows behind the program's back.

// Whether a window manager may place windows itself (X11: one has announced itself; where that
// cannot be told, yes). Windows puts a window where the program asks: no.
bool HasWindowManager();

// Whether the window is on the screen now (mapped and viewable).
bool IsWindowOnScreen(wxTopLevelWindow* window);

// The pointer's screen position when the event being handled happened (the toolkit's own record
// of it), or the pointer's position now when there is no such event.
wxPoint PointerAtCurrentEvent();

// Shows the window, raises it and gives it the focus, through the activation the desktop allows:
// on X11 the activation token of the start that asked for it (empty: the server's time now), on
// Windows the foreground right the asking process passed on.
void BringToFront(wxTopLevelWindow* window, const std::string& activationToken);

// A window without a taskbar button stays out of pagers and task switchers too; a sticky one is
// shown on every workspace (X11; Windows has nothing to set).
void SetWorkspaceHints(wxTopLevelWindow* window, bool sticky);

// Calls back each time the window has been put on the screen: on X11 when the server has mapped
// it, after a window manager placed it; on Windows when it is shown.
class WindowMapWatch {
public:
    WindowMapWatch(wxTopLevelWindow* window, std::function<void()> onMapped);
    ~WindowMapWatch();
    WindowMapWatch(const WindowMapWatch&) = delete;
    WindowMapWatch& operator=(const WindowMapWatch&) = delete;

private:
    struct Watch;
    std::unique_ptr<Watch> watch_;
};
